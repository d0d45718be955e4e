"""sprites.xml: the size and nine-slice borders of every baked picture."""
from pathlib import Path
from typing import Iterable
from xml.sax.saxutils import quoteattr

from . import png

FILE = "sprites.xml"
SLICE_NOTE = "slice"
HEAD_SIZE = 128  # Holds a picture's header and its note.


def write(out: Path, files: Iterable[str]) -> None:
    rows = [_row(out, file) for file in sorted(files) if file.endswith(".png") and (out / file).exists()]
    partial = out / f"{FILE}.partial"
    partial.write_text("<Sprites>\n" + "".join(rows) + "</Sprites>\n", encoding="utf-8")
    partial.replace(out / FILE)


def _row(out: Path, file: str) -> str:
    with open(out / file, "rb") as picture:
        head = picture.read(HEAD_SIZE)
    width, height = png.size(head)
    borders = png.note(head, SLICE_NOTE)
    sliced = f' slice="{borders}"' if borders else ""
    return f'  <Sprite path={quoteattr(file.removesuffix(".png"))} size="{width} {height}"{sliced}/>\n'
