"""Bakes a drawing in parts to a cut-out skeleton and, for a monster, its still and its face icon."""
import math
import re
import xml.etree.ElementTree as ET
from pathlib import Path
from typing import Iterable, NamedTuple

from . import drawing, png
from .drawing import SVG, Library
from .job import BakeError, Job, output

PADDING = 2
MEASURE_STEP = 4  # Parts are measured on a rendering this many times smaller.
HIDDEN_PARTS = {"eyesShut"}
# Lists show the icon small, but the item-get popup shows it at about 220 points: bake it for that.
ICON_SIZE = 240
ICON_RAYS = 12
# The middle and the edge of an icon's backdrop, by monster type.
BACKDROPS = {
    1: ("#fbffd8", "#b9e070"),
    2: ("#eafffb", "#5fd0dc"),
    3: ("#f0ffd0", "#4fc48c"),
    4: ("#fff4ff", "#b7a8f5"),
    5: ("#f4fdff", "#84bdf5"),
    6: ("#fff6cf", "#ffb257"),
    7: ("#fffef2", "#ffdc78"),
    8: ("#ffe0f0", "#b56ad0"),
    9: ("#fff0d6", "#c79c74"),
}


class Box(NamedTuple):
    x: int
    y: int
    width: int
    height: int

    def __str__(self) -> str:
        return " ".join(f"{value:g}" for value in self)


class Figure:
    """A complete drawing, split into its parts and the definitions that they share."""

    def __init__(self, source: Path, root: ET.Element):
        self.source = source
        self.root = root
        self.canvas = Box(*map(round, drawing.numbers(source, root, "viewBox", 4)))
        self.parts = root.findall(SVG + "g")
        self._shared = [child for child in root if child.tag != SVG + "g"]
        self._check()

    def _check(self) -> None:
        if not self.root.get("data-rig") or not self.parts:
            raise BakeError(f"{self.source}: a skeleton needs data-rig and at least one group")
        parents = {part.get("id"): part.get("data-parent") for part in self.parts}
        if None in parents or len(parents) != len(self.parts):
            raise BakeError(f"{self.source}: every top-level group needs an id of its own")
        for name in parents:
            chain = [name]
            while parent := parents[chain[-1]]:
                if parent not in parents or parent in chain:
                    raise BakeError(f'{self.source}: "{parent}" can\'t be the parent of "{chain[-1]}"')
                chain.append(parent)

    def render(self, width: int, height: int, content: Iterable[ET.Element]) -> bytes:
        size = {"width": str(width), "height": str(height), "viewBox": f"0 0 {width} {height}"}
        page = ET.Element(SVG + "svg", self.root.attrib | size)
        page.extend([*self._shared, *content])
        return drawing.render(self.source, page)

    def at_rest(self) -> list[ET.Element]:
        return [part for part in self.parts if not _starts_hidden(part)]


def jobs(assets: Path) -> Iterable[Job]:
    library = Library.shared(assets)
    for source in sorted(assets.glob("Skeleton/**/*.svg")):
        yield drawing.job(assets, source, library, __file__, _bake)


def _bake(source: Path, resource: str, library: Library, out: Path) -> None:
    figure = Figure(source, drawing.complete(source, drawing.parse(source), library))
    boxes = _measure(figure)
    slots = _pack(boxes)
    extent = _union(slots)
    windows = [_window([part], box, slot) for part, box, slot in zip(figure.parts, boxes, slots)]
    atlas = figure.render(extent.width + 2 * PADDING, extent.height + 2 * PADDING, windows)
    image = f"{resource}_Parts"
    output(out, f"{image}.png").write_bytes(atlas)
    _describe(figure, image, boxes, slots).write(output(out, f"{resource}_SkeletonDataAsset.xml"), "utf-8")

    if monster := re.fullmatch(r"Skeleton/Monster/\d+/(Mon_([1-9])\d{3})", resource):
        canvas = figure.canvas
        still = figure.render(canvas.width, canvas.height, figure.at_rest())
        output(out, f"Sprite/Monster/{monster[1]}.png").write_bytes(still)
        output(out, f"Sprite/UI/MonsterIcon/{monster[1]}.png").write_bytes(_icon(figure, int(monster[2])))


def _starts_hidden(part: ET.Element) -> bool:
    return part.get("id") in HIDDEN_PARTS or part.get("data-alpha") == "0"


def _window(parts: list[ET.Element], view: Box, place: Box) -> ET.Element:
    """Shows the area `view` of some parts at `place`."""
    frame = {name: str(value) for name, value in place._asdict().items()}
    window = ET.Element(SVG + "svg", frame, viewBox=str(view))
    window.extend(parts)
    return window


def _measure(figure: Figure) -> list[Box]:
    """The area of the canvas that each part covers, from one small strip of them all."""
    step = MEASURE_STEP
    width, height = math.ceil(figure.canvas.width / step), math.ceil(figure.canvas.height / step)
    view = figure.canvas._replace(width=width * step, height=height * step)
    strip = [_window([part], view, Box(0, i * height, width, height)) for i, part in enumerate(figure.parts)]
    rows = png.alpha_rows(figure.render(width, height * len(strip), strip))
    boxes = []
    for i, part in enumerate(figure.parts):
        inked = [(y, row) for y, row in enumerate(rows[i * height : (i + 1) * height]) if any(row)]
        if not inked:
            raise BakeError(f'{figure.source}: the part "{part.get("id")}" draws nothing')
        left = min(width - len(row.lstrip(b"\0")) for _, row in inked)
        right = max(len(row.rstrip(b"\0")) for _, row in inked)
        top, bottom = inked[0][0], inked[-1][0] + 1
        # One more pixel all round keeps edges that were too faint to measure.
        x, y = view.x + left * step - 1, view.y + top * step - 1
        boxes.append(Box(x, y, (right - left) * step + 2, (bottom - top) * step + 2))
    return boxes


def _pack(boxes: list[Box]) -> list[Box]:
    """Places the boxes on shelves, tallest first, in a roughly square picture."""
    area = sum((box.width + PADDING) * (box.height + PADDING) for box in boxes)
    limit = max(1.15 * math.sqrt(area), *(box.width + PADDING for box in boxes))
    slots = list(boxes)
    x = y = next_shelf = PADDING
    for index, box in sorted(enumerate(boxes), key=lambda item: -item[1].height):
        if x + box.width > limit:
            x, y = PADDING, next_shelf
        slots[index] = box._replace(x=x, y=y)
        x += box.width + PADDING
        next_shelf = max(next_shelf, y + box.height + PADDING)
    return slots


def _union(boxes: list[Box]) -> Box:
    left, top = min(box.x for box in boxes), min(box.y for box in boxes)
    right, bottom = max(box.x + box.width for box in boxes), max(box.y + box.height for box in boxes)
    return Box(left, top, right - left, bottom - top)


def _describe(figure: Figure, image: str, boxes: list[Box], slots: list[Box]) -> ET.ElementTree:
    clips = f"Skeleton/Clips/{figure.root.get('data-rig')}"
    skeleton = ET.Element("Skeleton", image=image, clips=clips, bounds=str(_union(boxes)))
    for part, box, slot in zip(figure.parts, boxes, slots):
        x, y = drawing.numbers(figure.source, part, "data-pivot", 2)
        attributes = {
            "name": part.get("id"),
            "parent": part.get("data-parent"),
            "pivot": f"{x:g} {y:g}",
            "rect": str(slot),
            "offset": f"{box.x} {box.y}",
            "alpha": "0" if _starts_hidden(part) else part.get("data-alpha"),
            "skin": part.get("data-skin"),
        }
        ET.SubElement(skeleton, "Part", {name: value for name, value in attributes.items() if value})
    ET.indent(skeleton)
    return ET.ElementTree(skeleton)


def _icon(figure: Figure, monster_type: int) -> bytes:
    x, y, size = drawing.numbers(figure.source, figure.root, "data-face", 3)
    face = Box(x - size / 2, y - size / 2, size, size)
    portrait = _window(figure.at_rest(), face, Box(0, 0, ICON_SIZE, ICON_SIZE))
    return figure.render(ICON_SIZE, ICON_SIZE, [_backdrop(*BACKDROPS[monster_type]), portrait])


def _backdrop(middle: str, edge: str) -> ET.Element:
    centre = ICON_SIZE / 2
    ray_width = ICON_SIZE / 8
    rays = "".join(
        f'<path d="M0 0L-{ray_width:g}-{ICON_SIZE:g}H{ray_width:g}Z" transform="rotate({ray * 360 / ICON_RAYS})"/>'
        for ray in range(ICON_RAYS)
    )
    return ET.fromstring(
        f'<g xmlns="{SVG[1:-1]}" stroke="none"><radialGradient id="icon-backdrop" cy=".38" r=".7">'
        f'<stop stop-color="{middle}"/><stop offset="1" stop-color="{edge}"/></radialGradient>'
        f'<rect width="{ICON_SIZE}" height="{ICON_SIZE}" fill="url(#icon-backdrop)"/>'
        f'<g transform="translate({centre} {centre})" fill="#fff" opacity=".28">{rays}</g></g>'
    )
