"""Expands the drawing shorthand (docs/drawing.md) into plain SVG."""

import copy
import hashlib
import xml.etree.ElementTree as ET

from . import eyes, outlines, scenery
from .materials import INK, STOCK, material

_ROUND = 'stroke-linejoin="round" stroke-linecap="round"'
_PASSED_ON = ("id", "transform", "opacity", "filter", "mask", "clip-path")
_EVERYWHERE = "M-4000-4000H4000V4000H-4000Z"
_MOUTH, _TONGUE, _BLUSH = "#8c2f2a", "#ff8d86", "#ff6f78"


def expand(root: ET.Element) -> None:
    """Replaces every shorthand element under `root` in place; raises ValueError on a malformed one."""
    _add_shut_eyes(root)
    _Expander(root).expand_children(root)


def _name(element):
    return element.tag.rpartition("}")[2] if isinstance(element.tag, str) else ""


def _add_shut_eyes(root):
    """Gives a creature with stock eyes a hidden twin of that part, for blinking."""
    ids = [part.get("id") for part in root]
    if "eyes" not in ids or "eyesShut" in ids:
        return
    twin = copy.deepcopy(root[ids.index("eyes")])
    stock = [element for element in twin.iter() if _name(element) == "eye"]
    if not stock or twin.get("data-pivot") is None:
        return
    for eye in stock:
        if eye.get("kind") != "happy":
            eye.set("kind", "shut")
    twin.attrib.update({"id": "eyesShut", "data-alpha": "0"})
    root.insert(ids.index("eyes") + 1, twin)


def _key(*contents):
    """An id that depends on content alone, so that drawings expanded apart can be merged."""
    return "s" + hashlib.sha1(repr(contents).encode()).hexdigest()[:10]


def _bounds(data):
    points = [point for line in outlines.flatten(data) for point in line]
    xs, ys = [p.real for p in points], [p.imag for p in points]
    return complex(min(xs), min(ys)), complex(max(xs) - min(xs), max(ys) - min(ys))


def _thickness(lines):
    """Roughly how far it is across a shape: a disc's diameter, twice a thin tube's width."""
    edges = [edge for line in lines for edge in zip(line, line[1:] + line[:1])]
    area = abs(sum((a.conjugate() * b).imag for a, b in edges)) / 2
    return 4 * area / max(1, sum(abs(b - a) for a, b in edges))


def _outside(lines, shift):
    """Even-odd path data for all that the shape would not cover if it were moved by `shift`."""
    return _EVERYWHERE + "".join(outlines.polygon(p + shift for p in line) for line in lines)


def _clipped(data, content):
    key = _key("clip", data)
    return f'<clipPath id="{key}"><path d="{data}"/></clipPath><g clip-path="url(#{key})">{content}</g>'


def _filled(data, paint):
    if len(paint.colours) == 1:
        return f'<path d="{data}" fill="{paint.colours[0]}"/>'
    key, last = _key(paint.colours), len(paint.colours) - 1
    stops = "".join(f'<stop offset="{i / last}" stop-color="{c}"/>' for i, c in enumerate(paint.colours))
    return f'<linearGradient id="{key}" x2=".35" y2="1">{stops}</linearGradient><path d="{data}" fill="url(#{key})"/>'


def _shaded(data, paint):
    if not data:
        return ""
    return f'<path d="{data}" fill-rule="evenodd" fill="{paint.shadow}" opacity="{paint.shadow_opacity}"/>'


def _outlined(data, width, colour=INK):
    return f'<path d="{data}" fill="none" stroke="{colour}" stroke-width="{width}" {_ROUND}/>' if width else ""


def _faded_at_joint(line, content):
    """Lets an open shape melt into whatever lies under the gap in its outline."""
    key, region = _key("joint", line[0], line[-1]), 'x="-1000" y="-1000" width="3000" height="3000"'
    corner = (line[0] + line[-1]) / 2 - (200 + 200j)
    return (
        f'<filter id="{key}f" filterUnits="userSpaceOnUse" x="{corner.real}" y="{corner.imag}" width="400" '
        f'height="400"><feGaussianBlur stdDeviation="4"/></filter>'
        f'<mask id="{key}" maskUnits="userSpaceOnUse" {region}><rect {region} fill="#fff"/>'
        f'<path d="M{outlines.xy(line[0])}L{outlines.xy(line[-1])}" stroke="#000" stroke-width="16" '
        f'filter="url(#{key}f)"/></mask><g mask="url(#{key})">{content}</g>'
    )


def _soft_spot(data, colour, opacity):
    key = _key("spot", colour, opacity)
    return (
        f'<radialGradient id="{key}"><stop offset=".3" stop-color="{colour}" stop-opacity="{opacity}"/>'
        f'<stop offset="1" stop-color="{colour}" stop-opacity="0"/></radialGradient>'
        f'<path d="{data}" fill="url(#{key})"/>'
    )


class _Expander:
    """Turns the shorthand elements of one drawing into groups; each `_draw_TAG` gives a group's SVG text."""

    def __init__(self, root):
        self._namespace = root.tag[: -len(_name(root))]
        self._materials = dict(STOCK)
        self._materials.update((e.get("id"), e.get("fill", "")) for e in root.iter() if _name(e) == "material")

    def expand_children(self, parent):
        parent[:] = [self._expanded(child) for child in parent if _name(child) != "material"]

    def _expanded(self, element):
        draw = getattr(self, "_draw_" + _name(element), None)
        if draw is None:
            self.expand_children(element)
            return element
        try:
            group = ET.fromstring(f"<g>{draw(element)}</g>")
        except ValueError as error:
            raise ValueError(f"<{_name(element)}>: {error}") from None
        for node in group.iter():
            if not node.tag.startswith("{"):
                node.tag = self._namespace + node.tag
        group.attrib.update((k, v) for k, v in element.items() if k in _PASSED_ON or k.startswith("data-"))
        return group

    def _paint(self, element, default):
        return material(element.get("fill", default), self._materials)

    def _children(self, element, shadow):
        """What lies inside a shape: its marks take the shape's `shadow`, each in its own shade."""
        text = ""
        for child in element:
            if _name(child) == "mark" and child.get("shade") is None:
                child.set("shade", shadow or "none")
            text += ET.tostring(self._expanded(child), encoding="unicode")
        return text

    @staticmethod
    def _shadow(element, lines):
        shade = element.get("shade", "auto")
        if shade in ("none", "all"):
            return _EVERYWHERE if shade == "all" else ""
        if shade.startswith("M"):
            return shade
        depth = min(26, _thickness(lines) * 0.17) if shade == "auto" else float(shade)
        return _outside(lines, -depth * (0.85 + 0.8j))

    def _draw_shape(self, element):
        is_open = element.get("open") is not None
        data = outlines.path_data(element.attrib, not is_open)
        lines, paint = outlines.flatten(data), self._paint(element, "cream")
        thickness = _thickness(lines)
        width = float(element.get("line", 7 if thickness > 56 else 5.5 if thickness > 24 else 4))
        rim = float(element.get("rim", 0 if element.get("shade") == "all" else min(7, width / 2 + thickness / 20)))
        shadow = self._shadow(element, lines)

        inside = _filled(data, paint)
        if rim and is_open:
            inside += f'<g transform="translate({rim / 2} {rim / 2})">{_outlined(data, rim, paint.rim)}</g>'
        elif rim:
            inside += f'<path d="{_outside(lines, rim * (1 + 1.15j))}" fill-rule="evenodd" fill="{paint.rim}"/>'
        inside = _clipped(data, inside + _shaded(shadow, paint) + self._children(element, shadow))
        ink = element.get("ink", INK)
        weight = f'<g transform="translate({width * 0.21} {width * 0.28})">{_outlined(data, width, ink)}</g>'
        return weight + (_faded_at_joint(lines[0], inside) if is_open else inside) + _outlined(data, width, ink)

    def _draw_mark(self, element):
        data, paint = outlines.path_data(element.attrib), self._paint(element, "cream")
        shadow = self._shadow(element, outlines.flatten(data)) if element.get("shade") else ""
        inside = _shaded(shadow, paint) + self._children(element, shadow)
        outline = _outlined(data, float(element.get("line", 0)), element.get("ink", INK))
        return _filled(data, paint) + (_clipped(data, inside) if inside else "") + outline

    def _draw_shadow(self, element):
        return _shaded(outlines.path_data(element.attrib), self._paint(element, "red"))

    def _draw_ink(self, element):
        data = outlines.path_data(element.attrib, closed=False)
        return _outlined(data, float(element.get("width", 3.5)), self._paint(element, INK).colours[-1])

    def _draw_stroke(self, element):
        data = outlines.tapered(outlines.path_data(element.attrib, closed=False), float(element.get("width", 5)))
        return _filled(data, self._paint(element, INK))

    def _draw_gloss(self, element):
        data = outlines.path_data(element.attrib, closed=False)
        if not data.rstrip().endswith(("Z", "z")):
            data = outlines.tapered(data, float(element.get("width", 8)))
        return f'<path d="{data}" fill="{element.get("fill", "#fff")}" opacity=".78"/>'

    def _draw_blush(self, element):
        return _soft_spot(outlines.path_data(element.attrib), element.get("fill", _BLUSH), 0.7)

    def _draw_glow(self, element):
        return _soft_spot(outlines.path_data(element.attrib), element.get("fill", "#fff"), 0.9)

    def _draw_mouth(self, element):
        data = outlines.path_data(element.attrib)
        corner, size = _bounds(data)
        tongue = outlines.ellipse(
            f"{corner.real + size.real * 0.58} {corner.imag + size.imag * 0.98} {size.real * 0.34} {size.imag * 0.42}"
        )
        inside = f'<path d="{data}" fill="{_MOUTH}"/><path d="{tongue}" fill="{_TONGUE}"/>'
        return _clipped(data, inside + self._children(element, "")) + _outlined(data, float(element.get("line", 4)))

    def _draw_wash(self, element):
        data, fill = outlines.path_data(element.attrib), element.get("fill", "")
        key, inside = _key("wash", fill), self._children(element, "")
        painted = f'{scenery.gradient(key, fill)}<path d="{data}" fill="url(#{key})"/>'
        return painted + (_clipped(data, inside) if inside else "")

    def _draw_foliage(self, element):
        return scenery.clumps(element.get("at", ""), element.get("fill", ""), float(element.get("bump", 26)), True)

    def _draw_billows(self, element):
        return scenery.clumps(element.get("at", ""), element.get("fill", ""), float(element.get("bump", 50)), False)

    def _draw_copies(self, element):
        return scenery.copies(element.get("href", ""), element.get("at", ""), element.get("color", ""))

    def _draw_scatter(self, element):
        return scenery.scatter(
            href=element.get("href", ""),
            box=element.get("box", ""),
            count=int(element.get("count", 10)),
            scale=element.get("scale", "1 1"),
            turn=float(element.get("turn", 0)),
            colours=element.get("color", ""),
        )

    def _draw_eye(self, element):
        x, y = outlines.numbers(element.get("at", ""), 2)
        size, far = float(element.get("size", 1)), element.get("far")
        picture = eyes.opened(
            key=_key(sorted(element.items())),
            kind=element.get("kind", "round"),
            iris=element.get("iris", "#c8680f"),
            flip=1 if far is None else -1,
            look=complex(*outlines.numbers(element.get("look", "0 0"), 2)),
            lid_colour=element.get("lid"),
            lashes=element.get("lashes") is not None,
        )
        place = f"translate({x} {y}) rotate({element.get('tilt', 0)}) scale({size * float(far or 1)} {size})"
        return f'<g transform="{place}">{picture}</g>'
