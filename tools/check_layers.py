#!/usr/bin/env python3
"""Fails when a source file includes a header of a layer that its own layer does not use.

Usage: check_layers.py ROOT LAYER=USED,USED,... ...    (layers are folders below ROOT)
"""

import re
import sys
from pathlib import Path

INCLUDE = re.compile(r'#include "(.+)"')


def layer_of(path, layers):
    """The innermost layer that holds the path, or None."""
    return max((layer for layer in layers if path.startswith(layer + "/")), key=len, default=None)


def faults(root, uses):
    for file in sorted([*root.rglob("*.h"), *root.rglob("*.cpp")]):
        layer = layer_of(file.relative_to(root).as_posix(), uses)
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            include = INCLUDE.match(line)
            included = include and layer_of(include[1], uses)
            if layer and included and included not in uses[layer]:
                yield f"{file}:{number}: error: the layer {layer} may not include {include[1]}"


def main(root, *layers):
    uses = {name: used.split(",") for name, used in (layer.split("=") for layer in layers)}
    found = list(faults(Path(root), uses))
    return "\n".join(found) or None


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
