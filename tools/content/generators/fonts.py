"""The fonts that cover the nine languages."""

from pathlib import Path

from ..asset import copy_of

_FONTS = Path("/usr/share/fonts/truetype")

INPUTS = [
    *(_FONTS / f"noto/NotoSans{script}-{weight}.ttf" for script in ("", "Arabic", "Thai") for weight in ("Regular", "Bold")),
    _FONTS / "wqy/wqy-microhei.ttc",
]


def assets(_source):
    return [copy_of(file, f"common/Fonts/{file.name}") for file in INPUTS]
