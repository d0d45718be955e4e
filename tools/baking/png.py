"""The little that the bake needs to know of PNG files."""
import struct
import zlib
from typing import Iterator

SIGNATURE_SIZE = 8
HEADER_END = 33
RGBA = 6


def size(data: bytes) -> tuple[int, int]:
    return struct.unpack_from(">II", data, 16)


def _chunks(data: bytes, wanted: bytes) -> Iterator[bytes]:
    at = SIGNATURE_SIZE
    while at + 8 <= len(data):
        length, kind = struct.unpack_from(">I4s", data, at)
        if kind == wanted:
            yield data[at + 8 : at + 8 + length]
        at += length + 12


def with_note(data: bytes, key: str, text: str) -> bytes:
    """The picture with a text chunk straight after its header."""
    body = f"tEXt{key}\0{text}".encode()
    chunk = struct.pack(">I", len(body) - 4) + body + struct.pack(">I", zlib.crc32(body))
    return data[:HEADER_END] + chunk + data[HEADER_END:]


def note(data: bytes, key: str) -> str | None:
    notes = dict(chunk.decode("latin-1").split("\0", 1) for chunk in _chunks(data, b"tEXt"))
    return notes.get(key)


def _filtered_alpha(data: bytes) -> Iterator[tuple[int, bytes]]:
    """Each row's filter method and alpha bytes. Channels are filtered apart, so the rest is skipped."""
    width, height = size(data)
    raw = zlib.decompress(b"".join(_chunks(data, b"IDAT")))
    stride = 4 * width + 1
    for start in range(0, stride * height, stride):
        yield raw[start], raw[start + 4 : start + stride : 4]


def is_blank(data: bytes) -> bool:
    """Whether an 8-bit picture is wholly transparent. Zeros stay zeros under every filter."""
    return data[25] == RGBA and not any(any(row) for _, row in _filtered_alpha(data))


def alpha_rows(data: bytes) -> list[bytes]:
    """The alpha channel of an 8-bit picture."""
    width, height = size(data)
    if data[25] != RGBA:
        return [b"\xff" * width] * height
    rows = [bytes(width)]
    for method, row in _filtered_alpha(data):
        rows.append(_unfilter(method, row, rows[-1]))
    return rows[1:]


def _unfilter(method: int, row: bytes, above: bytes) -> bytes:
    if method == 0:
        return row
    result = bytearray()
    left = corner = 0
    for value, up in zip(row, above):
        if method == 1:
            guess = left
        elif method == 2:
            guess = up
        elif method == 3:
            guess = (left + up) // 2
        else:
            a, b, c = abs(up - corner), abs(left - corner), abs(left + up - 2 * corner)
            guess = left if a <= b and a <= c else up if b <= c else corner
        left, corner = (value + guess) & 255, up
        result.append(left)
    return bytes(result)
