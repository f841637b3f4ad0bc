"""SVG to PNG. The density and the nine-slice borders travel in the PNG's text chunks."""

import struct
import subprocess
import zlib

_HEADER_END = 33  # the signature and the IHDR chunk


def annotate(png, notes):
    chunks = b""
    for name, value in notes.items():
        body = b"tEXt" + name.encode() + b"\0" + value.encode()
        chunks += struct.pack(">I", len(body) - 4) + body + struct.pack(">I", zlib.crc32(body))
    return png[:_HEADER_END] + chunks + png[_HEADER_END:]


def read_notes(root):
    """The notes that the attributes of an <svg> element ask for. Raises ValueError."""
    if "width" not in root or "height" not in root:
        raise ValueError("<svg> needs a width and a height")
    notes = {"density": root.get("data-density", "2")}
    if float(notes["density"]) <= 0:
        raise ValueError("data-density must be above 0")
    if "data-slice" in root:
        if len([float(border) for border in root["data-slice"].split()]) != 4:
            raise ValueError("data-slice takes four numbers: left top right bottom")
        notes["slice"] = root["data-slice"]
    return notes


def rasterise(svg, notes):
    result = subprocess.run(["rsvg-convert", "--zoom", notes["density"]], input=svg.encode(), capture_output=True)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode(errors="replace").strip())
    return annotate(result.stdout, notes)
