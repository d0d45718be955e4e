"""Geometry for the drawing shorthand: each way of giving an outline, as SVG path data.

Points are complex numbers, x + yj, with y down.
"""

import cmath
import math
import re

_NUMBER = r"[-+]?(?:\d+\.?\d*|\.\d+)(?:[eE][-+]?\d+)?"
_ARGUMENT_COUNTS = dict(M=2, L=2, H=1, V=1, C=6, S=4, Q=4, T=2, A=7, Z=0)
_STEPS = 14


def numbers(text, least=0, defaults=()):
    """The numbers in `text`: `least` are required, and `defaults` stand in for later ones."""
    found = [float(n) for n in re.findall(_NUMBER, text)]
    if len(found) < least:
        raise ValueError(f'"{text}" needs {least} numbers')
    return found + list(defaults[len(found) - least :])


def xy(point):
    return f"{point.real:.1f} {point.imag:.1f}"


def polygon(points):
    return "M" + "L".join(map(xy, points)) + "Z"


def _unit(vector):
    return vector / abs(vector) if vector else 0j


def _cubic(a, b, c, d):
    times = (step / _STEPS for step in range(1, _STEPS + 1))
    return [(1 - t) ** 3 * a + 3 * t * (1 - t) * ((1 - t) * b + t * c) + t**3 * d for t in times]


def _arc(start, end, rx, ry, degrees, large, sweep):
    if start == end or not rx or not ry:
        return [end]
    turn = cmath.rect(1, math.radians(degrees))
    half = (start - end) / 2 / turn
    half = complex(half.real / rx, half.imag / ry)
    grow = max(1, abs(half))
    half /= grow
    side = 1 if bool(large) != bool(sweep) else -1
    centre = -1j * side * _unit(half) * math.sqrt(max(0, 1 - abs(half) ** 2))
    angle = cmath.phase((-half - centre) / (half - centre)) % math.tau - (0 if sweep else math.tau)
    count = 2 * _STEPS
    circle = (centre + (half - centre) * cmath.rect(1, angle * (i + 1) / count) for i in range(count))
    return [(start + end) / 2 + complex(p.real * rx, p.imag * ry) * grow * turn for p in circle]


def _commands(data):
    """Each command of path data with its arguments, implied repeats spelt out."""
    if not data.lstrip().startswith(("M", "m")):
        raise ValueError(f'path "{data[:30]}" does not begin with M')
    for letter, text in re.findall(r"([MLHVCSQTAZ])([^MLHVCSQTAZ]*)", data, re.IGNORECASE):
        values, count = numbers(text), _ARGUMENT_COUNTS[letter.upper()]
        if not count:
            yield letter, []
            continue
        if not values or len(values) % count:
            raise ValueError(f'"{letter}{text}" needs {count} numbers')
        for first in range(0, len(values), count):
            yield letter, values[first : first + count]
            letter = {"M": "L", "m": "l"}.get(letter, letter)


def flatten(data):
    """Path data as one list of points for each of its subpaths."""
    lines, here, handle = [], 0j, 0j
    for letter, values in _commands(data):
        kind, origin = letter.upper(), here if letter.islower() else 0j
        points = [origin + complex(x, y) for x, y in zip(values[::2], values[1::2])]
        if kind in "ST":
            points.insert(0, 2 * here - handle)
        if kind == "M":
            lines.append([])
        elif kind == "Z":
            points = [lines[-1][0]]
        elif kind == "H":
            points = [complex(origin.real + values[0], here.imag)]
        elif kind == "V":
            points = [complex(here.real, origin.imag + values[0])]
        elif kind == "A":
            points = _arc(here, origin + complex(*values[5:]), *values[:5])
        handle = points[-2] if kind in "CSQT" else points[-1]
        if kind in "QT":
            points = _cubic(here, (here + 2 * handle) / 3, (points[1] + 2 * handle) / 3, points[1])
        elif kind in "CS":
            points = _cubic(here, *points)
        lines[-1] += points
        here = points[-1]
    return lines


def _spline(points, corners, closed):
    """The cubic pieces of a curve through `points` that is smooth except at `corners`."""
    count = len(points)
    if count < 2:
        raise ValueError("a curve needs two points")

    def tangent(i):
        if i in corners or (not closed and i in (0, count - 1)):
            return None
        return _unit(_unit(points[i] - points[i - 1]) + _unit(points[(i + 1) % count] - points[i]))

    for i in range(count if closed else count - 1):
        j = (i + 1) % count
        a, d = points[i], points[j]
        reach = abs(d - a) * 0.36
        b = None if tangent(i) is None else a + tangent(i) * reach
        c = None if tangent(j) is None else d - tangent(j) * reach
        if b is None:
            b = a + (d - a) / 3 if c is None else (a + c) / 2
        yield a, b, (b + d) / 2 if c is None else c, d


def _rows(text, count):
    return [numbers(row, count)[:count] for row in text.split(",")]


def curve(text, closed=True):
    """ "x y, x y!, ...": a smooth curve through the points, with a corner at each "!"."""
    points = [complex(*row) for row in _rows(text, 2)]
    corners = {i for i, row in enumerate(text.split(",")) if "!" in row}
    pieces = (f"C{xy(b)} {xy(c)} {xy(d)}" for _, b, c, d in _spline(points, corners, closed))
    return f"M{xy(points[0])}" + "".join(pieces) + ("Z" if closed else "")


def _ribbon(spine, widths, closed=True):
    """The outline round `spine` with round ends; when open, it lacks the first end."""
    left, right = [], []
    for i, (point, width) in enumerate(zip(spine, widths)):
        across = _unit(spine[min(i + 1, len(spine) - 1)] - spine[max(i - 1, 0)]) * 0.5j * width
        left.append(point - across)
        right.append(point + across)

    def cap(centre, start):
        return [centre + (start - centre) * cmath.rect(1, math.pi * i / 12) for i in range(1, 12)]

    points = left + cap(spine[-1], left[-1]) + right[::-1]
    return polygon(points + cap(spine[0], right[0])) if closed else polygon(points)[:-1]


def tube(text, closed=True):
    """ "x y width, ...": a limb, tail or tentacle along a smooth spine."""
    rows = _rows(text, 3)
    spine, widths = [complex(*rows[0][:2])], [rows[0][2]]
    for piece in _spline([complex(x, y) for x, y, _ in rows], (), False):
        spine += _cubic(*piece)
    for piece in _spline([complex(100 * i, row[2]) for i, row in enumerate(rows)], (), False):
        widths += [max(0, point.imag) for point in _cubic(*piece)]
    return _ribbon(spine, widths, closed)


def tapered(data, width):
    """Each subpath of `data` as a brush stroke, `width` across in the middle and pointed at its ends."""
    strokes = []
    for line in flatten(data):
        if len(line) == 2:
            line = [line[0] + (line[1] - line[0]) * i / _STEPS for i in range(_STEPS + 1)]
        swell = (math.sin(math.pi * i / max(1, len(line) - 1)) for i in range(len(line)))
        strokes.append(_ribbon(line, [width * (0.15 + 0.85 * abs(s) ** 0.8) for s in swell]))
    return "".join(strokes)


def ellipse(text):
    """ "cx cy rx [ry [degrees]]"."""
    x, y, rx, ry, degrees = numbers(text, 3, (0, 0))
    centre, axis = complex(x, y), cmath.rect(rx, math.radians(degrees))
    arc = f"A{rx} {ry or rx} {degrees} 0 1 "
    return f"M{xy(centre - axis)}{arc}{xy(centre + axis)}{arc}{xy(centre - axis)}Z"


def box(text):
    """ "x y width height [corner radius]"."""
    x, y, w, h, r = numbers(text, 4, (0,))
    arc = f"a{r} {r} 0 0 1 "
    return (
        f"M{x + r} {y}h{w - 2 * r}{arc}{r} {r}v{h - 2 * r}{arc}{-r} {r}"
        f"h{2 * r - w}{arc}{-r} {-r}v{2 * r - h}{arc}{r} {-r}Z"
    )


def star(text):
    """ "cx cy outer inner [points [degrees]]"."""
    x, y, outer, inner, count, degrees = numbers(text, 4, (5, 0))
    angles = (math.radians(degrees - 90 + 180 * i / count) for i in range(2 * int(count)))
    return polygon(complex(x, y) + cmath.rect(inner if i % 2 else outer, a) for i, a in enumerate(angles))


def puffs(text):
    """ "x y, x y, ..." clockwise: a cloud with one round bulge between each two points."""
    points = [complex(*row) for row in _rows(text, 2)]
    pairs = zip(points, points[1:] + points[:1])
    arcs = (f"A{abs(b - a) * 0.56:.1f} {abs(b - a) * 0.56:.1f} 0 0 1 {xy(b)}" for a, b in pairs)
    return f"M{xy(points[0])}" + "".join(arcs) + "Z"


def _blade(text, profile):
    x1, y1, x2, y2, width, bend = numbers(text, 5, (0,))
    base, along = complex(x1, y1), complex(x2 - x1, y2 - y1)

    def at(t, side):
        return xy(base + along * t + _unit(along) * 1j * (side * width + bend * 4 * t * (1 - t)))

    steps = [at(t, -side) for t, side in profile] + [at(1, 0)]
    steps += [at(t, side) for t, side in reversed(profile)] + [at(0, 0)]
    return f"M{at(0, 0)}C" + " ".join(steps) + "Z"


def leaf(text):
    """ "x1 y1 x2 y2 width [bend]": from its stalk to a pointed tip."""
    return _blade(text, [(0.18, 0.72), (0.66, 0.6)])


def petal(text):
    """ "x1 y1 x2 y2 width [bend]": from its stalk to a round tip."""
    return _blade(text, [(0.2, 0.25), (0.45, 0.5), (0.7, 0.5), (0.9, 0.5), (1, 0.26)])


_FORMS = dict(d=str, ellipse=ellipse, box=box, star=star, puffs=puffs, leaf=leaf, petal=petal)
_OPENABLE_FORMS = dict(points=curve, tube=tube)


def path_data(attributes, closed=True):
    """The outline that an element's attributes give; ";" separates several of one kind."""
    data = ""
    for name, text in attributes.items():
        for piece in text.split(";"):
            if name in _FORMS:
                data += _FORMS[name](piece)
            elif name in _OPENABLE_FORMS:
                data += _OPENABLE_FORMS[name](piece, closed)
    if not data:
        raise ValueError("it has no outline")
    return data
