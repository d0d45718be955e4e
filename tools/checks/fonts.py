"""The characters that a TrueType font can really draw."""

import struct
from pathlib import Path

SEGMENTED_MAP = 4


def _tables(font: bytes) -> dict[bytes, int]:
    (count,) = struct.unpack_from(">H", font, 4)
    return dict(struct.unpack_from(">4s4xI", font, 12 + 16 * n) for n in range(count))


def _glyph_numbers(font: bytes, cmap: int) -> dict[int, int]:
    (count,) = struct.unpack_from(">H", font, cmap + 2)
    maps = [cmap + struct.unpack_from(">I", font, cmap + 8 + 8 * n)[0] for n in range(count)]
    start = next(at for at in maps if struct.unpack_from(">H", font, at)[0] == SEGMENTED_MAP)
    (size,) = struct.unpack_from(">H", font, start + 6)
    glyphs = {}
    for at in range(start + 14, start + 14 + size, 2):
        places = (at, at + size + 2, at + 2 * size + 2, at + 3 * size + 2)
        last, first, delta, offset = (struct.unpack_from(">H", font, place)[0] for place in places)
        for code in range(first, min(last, 0xFFFE) + 1):
            listed = struct.unpack_from(">H", font, places[3] + offset + 2 * (code - first))[0] if offset else code
            glyphs[code] = (listed + delta) & 0xFFFF if listed else 0
    return glyphs


def characters(path: Path) -> set[str]:
    """Some fonts map rare syllables to empty outlines; those do not count."""
    font = path.read_bytes()
    tables = _tables(font)
    (is_wide,) = struct.unpack_from(">H", font, tables[b"head"] + 50)

    def has_outline(glyph: int) -> bool:
        layout, step = (">II", 4) if is_wide else (">HH", 2)
        start, end = struct.unpack_from(layout, font, tables[b"loca"] + glyph * step)
        return end > start

    return {chr(code) for code, glyph in _glyph_numbers(font, tables[b"cmap"]).items()
            if glyph and has_outline(glyph)}
