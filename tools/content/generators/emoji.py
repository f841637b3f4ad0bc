"""The system emoji: their pictures, taken as they are from the colour font, and the tables that name them.

The pictures go into a few dozen pages, not thousands of files: a page is PAGE_SIZE PNG files, each after its length
(32 bits, little-endian), in the order of the asset's `MobileEmojiList`.
"""

import json
import struct
from functools import cache, partial
from pathlib import Path

from ..asset import Asset, digest, stamp

_FONT = Path("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf")
_SEQUENCES = Path("/usr/share/unicode/emoji/emoji-test.txt")
INPUTS = [_FONT, _SEQUENCES]

PAGE_SIZE = 64
_VARIATION_SELECTOR = 0xFE0F


class _ColorFont:
    """Reads just enough of an OpenType bitmap font to find the picture of a sequence of code points."""

    def __init__(self, file):
        self._data = file.read_bytes()
        records = (self._read("4sIII", 12 + 16 * i) for i in range(self._word(4)))
        self._tables = {tag.decode(): offset for tag, _, offset, _ in records}
        self._glyphs = dict(self._character_map())
        self._ligatures = dict(self._all_ligatures())
        self._bitmaps = dict(self._bitmap_offsets())

    def picture(self, code_points):
        glyphs = tuple(self._glyphs.get(point) for point in code_points)
        at = self._bitmaps.get(glyphs[0] if len(glyphs) == 1 else self._ligatures.get(glyphs))
        # Five bytes of metrics, the length, the PNG file.
        return at and self._data[at + 9 : at + 9 + self._read("I", at + 5)[0]]

    def _read(self, layout, at):
        return struct.unpack_from(">" + layout, self._data, at)

    def _word(self, at):
        return self._read("H", at)[0]

    def _offsets(self, base, count_at):
        return [base + offset for offset in self._read(f"{self._word(count_at)}H", count_at + 2)]

    def _character_map(self):
        cmap = self._tables["cmap"]
        for i in range(self._word(cmap + 2)):
            table = cmap + self._read("I", cmap + 8 + 8 * i)[0]
            if self._word(table) == 12:
                for group in range(self._read("I", table + 12)[0]):
                    first, last, glyph = self._read("III", table + 16 + 12 * group)
                    yield from ((point, glyph + point - first) for point in range(first, last + 1))

    def _coverage(self, at):
        count = self._word(at + 2)
        if self._word(at) == 1:
            return self._read(f"{count}H", at + 4)
        ranges = (self._read("HH", at + 4 + 6 * i) for i in range(count))
        return [glyph for first, last in ranges for glyph in range(first, last + 1)]

    def _all_ligatures(self):
        lookups = self._tables["GSUB"] + self._word(self._tables["GSUB"] + 8)
        for lookup in self._offsets(lookups, lookups):
            for table in self._offsets(lookup, lookup + 4):
                kind = self._word(lookup)
                if kind == 7:  # An extension only points at the real table.
                    kind, distance = self._read("HI", table + 2)
                    table += distance
                if kind == 4:
                    yield from self._table_ligatures(table)

    def _table_ligatures(self, table):
        for first, group in zip(self._coverage(table + self._word(table + 2)), self._offsets(table, table + 4)):
            for ligature in self._offsets(group, group):
                glyph, length = self._read("HH", ligature)
                yield (first, *self._read(f"{length - 1}H", ligature + 4)), glyph

    def _bitmap_offsets(self):
        distance, _, count = self._read("III", self._tables["CBLC"] + 8)
        array = self._tables["CBLC"] + distance
        for i in range(count):
            first, last, index = self._read("HHI", array + 8 * i)
            index_format, image_format, images = self._read("HHI", array + index)
            if (index_format, image_format) != (1, 17):
                raise ValueError(f"{_FONT}: unexpected bitmap formats {index_format} and {image_format}")
            starts = self._read(f"{last - first + 2}I", array + index + 8)
            for glyph, start, end in zip(range(first, last + 1), starts, starts[1:]):
                if end > start:
                    yield glyph, self._tables["CBDT"] + images + start


@cache
def _pictures():
    """The PNG file of each sequence that the font can draw, without variation selectors, in Unicode's order."""
    font = _ColorFont(_FONT)
    lines = (line.partition("#")[0].partition(";")[0].split() for line in _SEQUENCES.read_text("utf-8").splitlines())
    sequences = (tuple(int(code, 16) for code in line if int(code, 16) != _VARIATION_SELECTOR) for line in lines if line)
    return {sequence: picture for sequence in sequences if (picture := font.picture(sequence))}


def _name(sequence):
    return "-".join(f"{point:04x}" for point in sequence)


def _json(value):
    return json.dumps(value, separators=(",", ":")).encode()


def _page(number):
    pictures = list(_pictures().values())[number * PAGE_SIZE : (number + 1) * PAGE_SIZE]
    return b"".join(struct.pack("<I", len(picture)) + picture for picture in pictures)


def _lookup_table():
    table = {"".join(map(chr, sequence)): _name(sequence) for sequence in _pictures()}
    # Prefixes count UTF-16 units, so some end in half a surrogate pair.
    encoded = (text.encode("utf-16-le") for text in table)
    prefixes = sorted({units[:end] for units in encoded for end in range(2, len(units) + 1, 2)})
    return _json({"LookupTable": table, "FastLookupTable": [p.decode("utf-16-le", "surrogatepass") for p in prefixes]})


def _asset_data(stickers):
    names = [_name(sequence) for sequence in _pictures()]
    return _json({"PageSize": PAGE_SIZE, "MobileEmojiList": names, **json.loads(stickers.read_text("utf-8"))})


def assets(source):
    stickers = Path(source) / "common/Emoji/Stickers.json"
    key = digest(Path(__file__).read_bytes(), stamp(stickers), *map(stamp, INPUTS))
    makers = {"EM_EmojiLookupTable.json": _lookup_table, "EM_EmojiAssetData.json": partial(_asset_data, stickers)}
    for number in range(-(-len(_pictures()) // PAGE_SIZE)):
        makers[f"Pages/EM_EmojiPage{number}.bytes"] = partial(_page, number)
    return [Asset(f"common/Emoji/{name}", _FONT, key, make, listed=False) for name, make in makers.items()]
