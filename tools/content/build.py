"""Brings an output folder up to date with its sources, making only what has changed."""

import fcntl
import json
import os
from concurrent.futures import ProcessPoolExecutor
from contextlib import suppress
from functools import partial
from pathlib import Path, PurePosixPath

from . import generators
from .asset import Asset, SourceError, digest, stamp
from .sources import COMMON, read_group

_GAMES = ("ludo", "billiards")
_TABLE = "Config/ResourcesPath.json"


def _write(file, data):
    """A reader, or an interrupted build, never sees half a file."""
    file.parent.mkdir(parents=True, exist_ok=True)
    draft = file.with_name(f".{file.name}.{os.getpid()}")
    draft.write_bytes(data)
    draft.replace(file)


def _make(output, cache, asset):
    """Returns an error message, or None."""
    cached = cache / asset.key[:2] / asset.key if cache and asset.costly else None
    try:
        if cached and cached.exists():
            data = cached.read_bytes()
        else:
            data = asset.make()
            if cached:
                with suppress(OSError):
                    _write(cached, data)
        _write(output / asset.path, data)
    except (OSError, ValueError, ArithmeticError) as error:
        return str(SourceError(asset.origin, 1, f"{asset.path}: {error}"))
    return None


def _tables(assets, errors):
    """Each group's table from resource name to path. A game's table also holds the common names."""
    tables, origins = {}, {}
    for asset in (asset for asset in assets if asset.listed):
        group, _, file = asset.path.partition("/")
        path = PurePosixPath(file).with_suffix("")
        first = origins.setdefault((group, path.name), asset)
        if first is not asset:
            errors.append(str(SourceError(asset.origin, 1, f"the name '{path.name}' is taken by {first.origin}")))
        tables.setdefault(group, {})[path.name] = str(path)

    for group, table in tables.items():
        names = tables.get(COMMON, {}) | table if group in _GAMES else table
        data = json.dumps(names, indent=1, sort_keys=True).encode()
        yield Asset(f"{group}/{_TABLE}", Path(group), digest(data), partial(bytes, data))


def _fingerprint(source, with_generators):
    files = [*source.rglob("*"), *Path(__file__).parent.rglob("*.py")]
    if with_generators:
        files += generators.inputs()
    return digest(*(stamp(file) for file in sorted(files) if file.is_file()))


def _remove(output, path):
    (output / path).unlink(missing_ok=True)
    with suppress(OSError):
        os.removedirs((output / path).parent)


def _update(source, output, cache, with_generators):
    record = output / ".built.json"
    try:
        previous = json.loads(record.read_text())
    except (OSError, ValueError):
        previous = {"fingerprint": None, "keys": {}}
    built = {path: key for path, key in previous["keys"].items() if os.path.exists(f"{output}/{path}")}
    fingerprint = _fingerprint(source, with_generators)
    if fingerprint == previous["fingerprint"] and built == previous["keys"]:
        return []

    errors, assets = [], []
    for folder in sorted(folder for folder in source.iterdir() if folder.is_dir()):
        assets += read_group(source, folder.name, errors)
    if with_generators:
        assets += generators.assets(source, errors)
    assets += list(_tables(assets, errors))

    keys = {asset.path: asset.key for asset in assets}
    for path in built.keys() - keys.keys():
        _remove(output, path)

    # Should the build be interrupted, the record must not vouch for a file that was being replaced.
    outdated = [asset for asset in assets if built.get(asset.path) != asset.key]
    _write(record, json.dumps({"fingerprint": None, "keys": keys | {asset.path: "" for asset in outdated}}).encode())
    with ProcessPoolExecutor() as workers:
        for asset, error in zip(outdated, workers.map(partial(_make, output, cache), outdated)):
            if error:
                errors.append(error)
                keys[asset.path] = ""
    _write(record, json.dumps({"fingerprint": None if errors else fingerprint, "keys": keys}).encode())
    return errors


def build(source, output, cache=None, with_generators=True):
    """Returns the error messages, each with its file and line."""
    output.mkdir(parents=True, exist_ok=True)
    with open(output / ".lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        return _update(source.resolve(), output.resolve(), cache, with_generators)
