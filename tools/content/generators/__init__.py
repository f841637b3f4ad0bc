"""Assets that come from system packages and not from content/.

Each module of this folder offers `INPUTS`, the system files that it reads, and `assets(source)`, which yields its
`Asset`s (`source` is the content folder).
"""

import importlib
import pkgutil

from ..asset import SourceError


def _modules():
    return [importlib.import_module(f"{__name__}.{module.name}") for module in pkgutil.iter_modules(__path__)]


def inputs():
    return [file for module in _modules() for file in module.INPUTS]


def assets(source, errors):
    result = []
    for module in _modules():
        missing = [file for file in module.INPUTS if not file.exists()]
        if missing:
            errors.append(str(SourceError(module.__file__, 1, f"{missing[0]} is missing; see packages.txt")))
        else:
            result += module.assets(source)
    return result
