"""Reads and checks a group's source files, and says which assets they make."""

import json
from functools import partial
from pathlib import Path
from xml.parsers import expat

from . import picture, sound
from .asset import Asset, SourceError, copy_of, digest
from .macros import Expander, Record

COMMON = "common"

_PICTURE_TOOL = digest(Path(picture.__file__).read_bytes())
_SOUND_TOOL = digest(Path(sound.__file__).read_bytes())


def _read_json(file):
    try:
        return json.loads(file.read_text(encoding="utf-8"), object_hook=Record)
    except json.JSONDecodeError as error:
        raise SourceError(file, error.lineno, error.msg) from None


def _root_attributes(xml, locate):
    """Checks that the text is well-formed XML."""
    elements = []
    parser = expat.ParserCreate()
    parser.StartElementHandler = lambda _, attributes: elements.append(attributes)
    try:
        parser.Parse(xml, True)
    except expat.ExpatError as error:
        raise SourceError(*locate(error.lineno), expat.ErrorString(error.code)) from None
    return elements[0]


def _picture(expansion, file, folder):
    svg = expansion.text
    notes = picture.read_notes(_root_attributes(svg, expansion.locate))
    make = partial(picture.rasterise, svg, notes)
    return Asset(f"{folder}/{expansion.name}.png", file, digest(_PICTURE_TOOL, svg), make, costly=True)


def _sound(expansion, file, folder):
    steps = []
    for number, line in enumerate(expansion.text.split("\n"), 1):
        try:
            steps.append(sound.parse_line(line))
        except ValueError as error:
            raise SourceError(*expansion.locate(number), error) from None
    make = partial(sound.synthesise, [step for step in steps if step])
    return Asset(f"{folder}/{expansion.name}.wav", file, digest(_SOUND_TOOL, expansion.text), make, costly=True)


def _expander(root, group):
    """Knows the palettes and fragments of `common`, and over them the group's own."""
    palette, fragments = {}, {}
    for name in dict.fromkeys((COMMON, group)):
        for file in sorted((root / name / "_shared").rglob("*.*")):
            if file.suffix == ".json":
                palette |= _read_json(file)
            else:
                fragments[file.name] = file
    return Expander(palette, fragments)


def _assets_of(file, path, expander):
    if file.suffix in (".svg", ".sound"):
        convert = _picture if file.suffix == ".svg" else _sound
        return [convert(expansion, file, path.parent.as_posix()) for expansion in expander.expand(file)]
    if file.suffix == ".xml":
        _root_attributes(file.read_bytes(), lambda line: (file, line))
    elif file.suffix == ".json":
        _read_json(file)
    elif file.suffix not in (".conf", ".txt"):
        raise ValueError("unknown kind of source")
    return [copy_of(file, path.as_posix())]


def read_group(root, group, errors):
    """The assets of one group. A faulty source adds to `errors` and does not stop the others."""
    try:
        expander = _expander(root, group)
    except SourceError as error:
        errors.append(str(error))
        return []

    assets = []
    for file in sorted((root / group).rglob("*")):
        path = file.relative_to(root)
        if file.is_dir() or any(part.startswith(("_", ".")) for part in path.parts):
            continue
        try:
            assets += _assets_of(file, path, expander)
        except SourceError as error:
            errors.append(str(error))
        except ValueError as error:
            errors.append(str(SourceError(file, 1, error)))
    return assets
