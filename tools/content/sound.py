"""Sound recipes to WAV. Each line of a recipe adds a voice or an effect; docs/content.md lists them."""

import io
import math
import random
import re
import struct
import wave
from dataclasses import dataclass, field

RATE = 44100
_LOUDNESS = -19  # dBFS of the loudest 100 ms
_CEILING = 0.89

# A timbre is a list of partials: (frequency ratio, level, how much faster than the voice it dies away).
_TIMBRES = {
    "sine": [(1, 1, 0)],
    "triangle": [(1, 1, 0), (3, -1 / 9, 0), (5, 1 / 25, 0)],
    "square": [(n, 1 / n, 0) for n in (1, 3, 5, 7)],
    "brass": [(n, 0.9 / n, n * 0.15) for n in range(1, 8)],
    "pluck": [(n, 1 / n**1.3, n - 1) for n in range(1, 7)],
    "marimba": [(1, 1, 0), (4, 0.3, 9), (9.2, 0.06, 20)],
    "bell": [(1, 1, 0), (2, 0.35, 1), (2.76, 0.22, 3), (5.4, 0.1, 7)],
    "wood": [(1, 1, 0), (1.58, 0.6, 2), (2.57, 0.4, 4), (4.1, 0.2, 8)],
}
_VOICE = {"at": 0, "length": 0.2, "gain": 1, "attack": 0.003, "decay": 5, "step": 0, "q": 1, "vibrato": 0}
_EFFECTS = {"echo": {"delay": 0.1, "gain": 0.25}, "level": {"db": 0}}


@dataclass
class Step:
    kind: str
    options: dict
    pitches: list = field(default_factory=list)  # (first, last) in Hz


def _hertz(word):
    note = re.fullmatch(r"([A-G])([#b]?)(\d)", word)
    if not note:
        return float(word)
    semitone = "C D EF G A B".index(note[1]) + {"#": 1, "b": -1, "": 0}[note[2]] + 12 * int(note[3])
    return 440 * 2 ** ((semitone - 57) / 12)


def parse_line(line):
    """The step that a line describes, or None for a blank or a comment. Raises ValueError."""
    words = re.sub(r"(^|\s)#.*", "", line).split()
    if not words:
        return None
    kind = words[0]
    if kind not in (*_TIMBRES, *_EFFECTS, "noise"):
        raise ValueError(f"unknown voice or effect '{kind}'")
    step = Step(kind, dict(_EFFECTS.get(kind, _VOICE)))
    for word in words[1:]:
        name, is_option, value = word.partition("=")
        if not is_option:
            glide = [_hertz(part) for part in word.split(">")]
            step.pitches.append((glide[0], glide[-1]))
        elif name in step.options:
            step.options[name] = float(value)
        else:
            raise ValueError(f"'{kind}' has no option '{name}'")
    if kind not in _EFFECTS and not step.pitches:
        raise ValueError(f"'{kind}' needs a pitch")
    return step


def _glide(pitch, count, vibrato):
    first, last = pitch
    for index in range(count):
        yield first * (last / first) ** (index / count) * (1 + vibrato * math.sin(math.tau * 6 * index / RATE))


def _tone(partials, frequencies, count):
    phase = 0
    for index, frequency in enumerate(frequencies):
        yield sum(
            level * math.sin(phase * ratio) * math.exp(-damping * index / count)
            for ratio, level, damping in partials
            if frequency * ratio < RATE / 2
        )
        phase += math.tau * frequency / RATE


def _noise(frequencies, q, dice):
    """White noise through a band-pass filter, scaled to about the level of a tone."""
    x1 = x2 = y1 = y2 = 0
    for frequency in frequencies:
        angle = math.tau * min(frequency, RATE * 0.45) / RATE
        width = math.sin(angle) / (2 * q)
        x = dice.uniform(-1, 1)
        y = (width * (x - x2) + 2 * math.cos(angle) * y1 - (1 - width) * y2) / (1 + width)
        x1, x2, y1, y2 = x, x1, y, y1
        yield y * 0.7 / math.sqrt(width)


def _add_voice(samples, step, dice):
    options = step.options
    count = round(options["length"] * RATE)
    attack, release = max(options["attack"] * RATE, 16), count / 5
    for number, pitch in enumerate(step.pitches):
        start = round((options["at"] + number * options["step"]) * RATE)
        samples.extend([0.0] * (start + count - len(samples)))
        frequencies = _glide(pitch, count, options["vibrato"])
        if step.kind == "noise":
            signal = _noise(frequencies, options["q"], dice)
        else:
            signal = _tone(_TIMBRES[step.kind], frequencies, count)
        for index, value in enumerate(signal):
            envelope = min(1, index / attack, (count - index) / release) * math.exp(-options["decay"] * index / count)
            samples[start + index] += value * envelope * options["gain"]


def _add_echo(samples, delay, gain):
    offset = round(delay * RATE)
    samples.extend([0.0] * (3 * offset))
    for index in range(offset, len(samples)):
        samples[index] += samples[index - offset] * gain


def _master(samples, decibels):
    """Brings the sound to the common loudness, short of clipping, and fades both ends to silence."""
    window = RATE // 10
    starts = range(0, len(samples), window // 4)
    energy = max((sum(value * value for value in samples[start : start + window]) for start in starts), default=0)
    if energy == 0:
        raise ValueError("the recipe is silent")
    scale = min(10 ** ((_LOUDNESS + decibels) / 20) / math.sqrt(energy / window), _CEILING / max(map(abs, samples)))
    last = len(samples) - 1
    return [value * scale * min(1, index / 16, (last - index) / 256) for index, value in enumerate(samples)]


def synthesise(steps):
    samples, decibels, dice = [], 0, random.Random(1)
    for step in steps:
        if step.kind == "echo":
            _add_echo(samples, **step.options)
        elif step.kind == "level":
            decibels = step.options["db"]
        else:
            _add_voice(samples, step, dice)
    samples = _master(samples, decibels)

    file = io.BytesIO()
    with wave.open(file, "wb") as output:
        output.setparams((1, 2, RATE, len(samples), "NONE", ""))
        output.writeframes(struct.pack(f"<{len(samples)}h", *(round(value * 32767) for value in samples)))
    return file.getvalue()
