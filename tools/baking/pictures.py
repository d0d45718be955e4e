"""Bakes single drawings and sheets of symbols to PNG, and copies the XML that the game reads as it is."""
import copy
import functools
import posixpath
import shutil
import xml.etree.ElementTree as ET
from pathlib import Path
from typing import Iterable

from . import drawing, png
from .drawing import SVG, Library
from .job import BakeError, Job, output
from .sprite_index import SLICE_NOTE

XML_BAKED_ELSEWHERE = {"Design", "Text", "Sound"}
SVG_BAKED_ELSEWHERE = {"Art", "Skeleton"}


def jobs(assets: Path) -> Iterable[Job]:
    library = Library.shared(assets)
    for source in sorted(assets.rglob("*")):
        name = source.relative_to(assets).as_posix()
        folder = name.partition("/")[0]
        if source.suffix == ".xml" and folder not in XML_BAKED_ELSEWHERE:
            yield Job(name, [source], functools.partial(_copy_xml, source, name))
        elif source.suffix == ".svg" and folder not in SVG_BAKED_ELSEWHERE:
            bake = _bake_sheet if name.endswith(".sheet.svg") else _bake_picture
            yield drawing.job(assets, source, library, __file__, bake)


def _copy_xml(source: Path, name: str, out: Path) -> None:
    drawing.parse(source)  # A slip shows here, with its line, rather than in the game.
    shutil.copyfile(source, output(out, name))


def _bake_picture(source: Path, resource: str, library: Library, out: Path) -> None:
    _write(source, drawing.parse(source), library, output(out, f"{resource}.png"))


def _bake_sheet(source: Path, resource: str, library: Library, out: Path) -> None:
    sheet = drawing.parse(source)
    siblings = Library([(source, sheet)])
    for symbol in sheet.findall(SVG + "symbol"):
        name = symbol.get("id")
        if not name:
            raise BakeError(f"{source}: a symbol has no id")
        target = output(out, posixpath.join(posixpath.dirname(resource), f"{name}.png"))
        if target.exists():
            raise BakeError(f'{source}: two symbols are named "{name}"')
        _, _, width, height = drawing.numbers(source, symbol, "viewBox", 4)
        # A sheet of small icons that are also shown large is baked at a multiple of its units.
        scale = _bake_scale(source, symbol if "data-scale" in symbol.attrib else sheet)
        size = {"width": f"{width * scale:g}", "height": f"{height * scale:g}"}
        root = ET.Element(SVG + "svg", sheet.attrib | symbol.attrib | size)
        del root.attrib["id"]
        root.extend(copy.deepcopy(child) for child in symbol)
        siblings.lend(root)
        _write(source, root, library, target)


def _bake_scale(source: Path, element: ET.Element) -> float:
    if "data-scale" not in element.attrib:
        return 1
    (scale,) = drawing.numbers(source, element, "data-scale", 1)
    if scale <= 0:
        raise BakeError(f"{source}: data-scale must be above 0")
    return scale


def _write(source: Path, root: ET.Element, library: Library, target: Path) -> None:
    picture = drawing.render(source, drawing.complete(source, root, library))
    if "data-slice" in root.attrib:
        left, top, right, bottom = borders = drawing.numbers(source, root, "data-slice", 4)
        width, height = png.size(picture)
        if min(borders) < 0 or left + right > width or top + bottom > height:
            raise BakeError(f"{source}: the slice borders of {target.stem} don't fit the picture")
        picture = png.with_note(picture, SLICE_NOTE, " ".join(f"{border:g}" for border in borders))
    target.write_bytes(picture)
