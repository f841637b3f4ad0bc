"""Expands the {{expressions}} and <?directives?> of art and sound sources."""

import functools
import math
import re
from dataclasses import dataclass, field

from . import colors
from .asset import SourceError

_TOKEN = re.compile(r"\{\{(.*?)\}\}|<\?(output|let|for|if|else|end|include)\b(.*?)\?>", re.DOTALL)


def _star(points, outer, inner):
    """The `points` attribute of a star around the origin, tip up."""
    corners = ((inner if step % 2 else outer, math.pi * step / points) for step in range(2 * points))
    return " ".join(f"{radius * math.sin(angle):.2f},{-radius * math.cos(angle):.2f}" for radius, angle in corners)


_FUNCTIONS = {
    "mix": colors.mix,
    "lighten": colors.lighten,
    "darken": colors.darken,
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "sqrt": math.sqrt,
    "star": _star,
    "scatter": lambda seed: math.sin(seed * 12.9898 + 4.1) * 43758.5453 % 1,
}


class Record(dict):
    """A palette's JSON object, whose members read as `team.main`."""

    def __getattr__(self, name):
        try:
            return self[name]
        except KeyError:
            raise AttributeError(f"no member '{name}'") from None


@dataclass
class _Node:
    kind: str
    text: str
    line: int
    body: list = field(default_factory=list)
    otherwise: list = field(default_factory=list)


@functools.cache
def _parse(file):
    text = file.read_text(encoding="utf-8")
    root = _Node("root", "", 1)
    blocks = [(root, root.body)]
    position, line = 0, 1
    for match in _TOKEN.finditer(text):
        block, nodes = blocks[-1]
        nodes.append(_Node("text", text[position : match.start()], line))
        line += text.count("\n", position, match.start())
        node = _Node(match[2] or "value", (match[3] if match[2] else match[1]).strip(), line)
        if node.kind == "else" and block.kind == "if":
            blocks[-1] = (block, block.otherwise)
        elif node.kind == "end" and block is not root:
            blocks.pop()
        elif node.kind in ("else", "end"):
            raise SourceError(file, line, f"stray <?{node.kind}?>")
        else:
            nodes.append(node)
            if node.kind in ("for", "if"):
                blocks.append((node, node.body))
        line += match[0].count("\n")
        position = match.end()
    if len(blocks) > 1:
        raise SourceError(file, blocks[-1][0].line, f"<?{blocks[-1][0].kind}?> has no <?end?>")
    root.body.append(_Node("text", text[position:], line))
    return root.body


@functools.cache
def _compile(code, mode="eval"):
    return compile(code, "<content>", mode)


def _evaluate(expression, values):
    return eval(_compile(f"({expression})"), values)


def _format(value):
    return f"{round(value, 4) + 0:g}" if isinstance(value, float) else str(value)


def _bindings(clauses, values):
    """The values of each turn of "for a in x for b, c in y if z"."""
    names = [name for target in re.findall(r"\bfor\s+(.+?)\s+in\b", clauses) for name in re.findall(r"\w+", target)]
    if not names:
        return [dict(values)]
    members = ", ".join(f"{name!r}: {name}" for name in names)
    return [values | turn for turn in _evaluate(f"[{{{members}}} {clauses}]", values)]


@dataclass
class Expansion:
    """A source's text with one variant's values filled in."""

    name: str
    pieces: list = field(default_factory=list)  # (text, file, line)

    @property
    def text(self):
        return "".join(text for text, _, _ in self.pieces)

    def locate(self, line):
        """The source file and line from which a line of the text came."""
        for text, file, first in self.pieces:
            lines = text.split("\n")
            if line <= len(lines) and lines[line - 1].strip():
                return file, first + line - 1
            line = max(1, line - len(lines) + 1)
        return self.pieces[-1][1:]


class Expander:
    def __init__(self, palette, fragments):
        """`fragments` maps a name such as "pawn.svg" to its file."""
        self._values = _FUNCTIONS | palette
        self._fragments = fragments

    def expand(self, file):
        """One expansion for each output that the file declares, or one named after the file."""
        nodes = _parse(file)
        variants = []
        for node in (node for node in nodes if node.kind == "output"):
            try:
                pattern, clauses = re.fullmatch(r"((?:\{\{.*?\}\}|\S)+)\s*(.*)", node.text, re.DOTALL).groups()
                for values in _bindings(clauses, dict(self._values)):
                    variants.append((_TOKEN.sub(lambda match: _format(_evaluate(match[1], values)), pattern), values))
            except Exception as error:
                raise SourceError(file, node.line, error) from None

        for name, values in variants or [(file.stem, dict(self._values))]:
            expansion = Expansion(name)
            self._run(nodes, file, values | {"output": name}, expansion.pieces)
            yield expansion

    def _run(self, nodes, file, values, pieces):
        for node in nodes:
            try:
                self._step(node, file, values, pieces)
            except SourceError:
                raise
            except Exception as error:
                raise SourceError(file, node.line, f"{error} in '{node.text}'") from None

    def _step(self, node, file, values, pieces):
        if node.kind == "text":
            pieces.append((node.text, file, node.line))
        elif node.kind == "value":
            pieces.append((_format(_evaluate(node.text, values)), file, node.line))
        elif node.kind == "let":
            exec(_compile(node.text, "exec"), values)
        elif node.kind == "if":
            self._run(node.body if _evaluate(node.text, values) else node.otherwise, file, values, pieces)
        elif node.kind == "for":
            for turn in _bindings("for " + node.text, values):
                self._run(node.body, file, turn, pieces)
        elif node.kind == "include":
            name, arguments = _evaluate(f"(lambda _name, **arguments: (_name, arguments))({node.text})", values)
            fragment = self._fragments.get(name + file.suffix)
            if fragment is None:
                raise LookupError("no such fragment")
            self._run(_parse(fragment), fragment, values | arguments, pieces)
