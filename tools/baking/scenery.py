"""The shorthand for scenery: washes of colour, masses of leaves or cloud, and many copies of one drawing."""

import cmath
import math
import random

from . import outlines

# Each lighter tone of a clump is smaller, and nearer to the light at the top left.
_TONES = ((1, 0), (0.84, -0.07 - 0.15j), (0.56, -0.2 - 0.38j), (0.27, -0.34 - 0.56j))


def gradient(key, fill):
    """A top-to-bottom gradient of `fill`: colours, evenly spaced unless written "colour@offset"."""
    words = fill.split()
    stops = ""
    for index, word in enumerate(words):
        colour, _, offset = word.partition("@")
        stops += f'<stop offset="{offset or index / max(1, len(words) - 1)}" stop-color="{colour}"/>'
    return f'<linearGradient id="{key}" x2="0" y2="1">{stops}</linearGradient>'


def _stretched(point, radii):
    return complex(point.real * radii.real, point.imag * radii.imag)


def _bumpy(centre, radii, bump, dice):
    count = max(6, round(math.pi * (radii.real + radii.imag) / bump))
    turns = [(index + dice.uniform(-0.28, 0.28)) / count for index in range(count)]
    points = [centre + _stretched(cmath.rect(dice.uniform(0.9, 1.04), turn * math.tau), radii) for turn in turns]
    return outlines.puffs(",".join(outlines.xy(point) for point in points))


def _loose_leaves(centre, radii, bump, dice):
    """Single leaves that break up the shaded edge of a tone."""
    data = ""
    for _ in range(round((radii.real + radii.imag) / bump * 1.2)):
        stalk = centre + _stretched(cmath.rect(dice.uniform(1.02, 1.3), dice.uniform(-0.4, 2.6)), radii)
        tip = stalk + cmath.rect(bump * dice.uniform(0.4, 0.6), dice.uniform(0.6, 2.2))
        data += outlines.leaf(f"{outlines.xy(stalk)} {outlines.xy(tip)} {bump * 0.26}")
    return data


def clumps(at, fill, bump, leafy):
    """Billowing masses at "cx cy rx ry, ...", each in the tones of `fill` from dark to light."""
    dice, text = random.Random(at), ""
    for row in at.split(","):
        x, y, rx, ry = outlines.numbers(row, 4)
        for colour, (size, shift) in zip(fill.split(), _TONES):
            radii = complex(rx, ry)
            shape = complex(x, y) + _stretched(shift, radii), radii * size, bump * (0.6 + 0.4 * size), dice
            text += f'<path d="{_bumpy(*shape)}" fill="{colour}"/>'
            if leafy and size < 1:
                text += f'<path d="{_loose_leaves(*shape)}" fill="{colour}"/>'
    return text


def _copy(href, x, y, size, degrees, colour):
    place = f"translate({x:.1f} {y:.1f}) rotate({degrees:.1f}) scale({size:.5g} {abs(size):.5g})"
    return f'<use href="{href}" transform="{place}"' + (f' color="{colour}"/>' if colour else "/>")


def copies(href, at, colours):
    """Copies at "x y [scale [degrees]], ..."; a negative scale mirrors. They take `colours` in turn."""
    colours = colours.split() or [""]
    rows = (outlines.numbers(row, 2, (1, 0)) for row in at.split(","))
    return "".join(_copy(href, *row, colours[index % len(colours)]) for index, row in enumerate(rows))


def scatter(href, box, count, scale, turn, colours):
    """Copies strewn over "x y w h", back to front, their scale going from "top bottom"."""
    x, y, width, height = outlines.numbers(box, 4)
    far, near = outlines.numbers(scale, 2)
    dice, text = random.Random(href + box), ""
    start = dice.random()
    for index in range(count):
        # Steps of the golden ratio spread the copies evenly without lining them up.
        across = (start + index * 0.618 + dice.uniform(-0.12, 0.12)) % 1
        down = (index + dice.random()) / count
        size = (far + (near - far) * down) * dice.uniform(0.75, 1.2) * dice.choice((-1, 1))
        colour = dice.choice(colours.split() or [""])
        text += _copy(href, x + across * width, y + down * height, size, dice.uniform(-turn, turn), colour)
    return text
