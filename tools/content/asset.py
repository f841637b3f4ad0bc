"""What the pipeline builds, and how it reports a source that it cannot build."""

import hashlib
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


class SourceError(Exception):
    def __init__(self, file, line, message):
        super().__init__(f"{file}:{line}: error: {message}")


@dataclass
class Asset:
    """One output file."""

    path: str  # below the output folder, starting with the group: "ludo/Textures/T_Board.png"
    origin: Path  # named in error messages
    key: str  # changes whenever the bytes would
    make: Callable[[], bytes]  # runs in a worker process, so: a module-level function or a partial of one
    costly: bool = False  # worth keeping in the shared cache
    listed: bool = True  # appears in the group's table of resource names


def digest(*parts):
    state = hashlib.sha256()
    for part in parts:
        state.update(part if isinstance(part, bytes) else str(part).encode())
        state.update(b"\0")
    return state.hexdigest()


def stamp(file):
    """Stands for a file's contents without reading them."""
    status = file.stat()
    return f"{file}:{status.st_size}:{status.st_mtime_ns}"


def copy_of(file, path):
    return Asset(path, file, digest(stamp(file)), file.read_bytes)
