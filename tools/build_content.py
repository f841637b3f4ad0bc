#!/usr/bin/env python3
"""Turns the sources of content/ into the files that the module loads. See docs/content.md."""

import argparse
import os
import sys
from pathlib import Path

sys.dont_write_bytecode = True

from content.build import build


def default_cache():
    chosen = os.environ.get("QZ_CONTENT_CACHE")
    if chosen is not None:
        return Path(chosen) if chosen else None
    return Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "qzgames" / "content"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="the folder that holds one folder for each group")
    parser.add_argument("output", type=Path)
    parser.add_argument("--no-generators", action="store_true", help="leave out fonts and other generated files")
    arguments = parser.parse_args()

    errors = build(arguments.source, arguments.output, default_cache(), not arguments.no_generators)
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
