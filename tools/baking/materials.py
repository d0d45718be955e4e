"""The paints of the drawing shorthand: a gradient, with the rim light and the shadow that suit it."""

import colorsys
import re
from typing import NamedTuple

INK = "#4a2c1a"

STOCK = {
    "cream": "#fffbea #ffe9bb",
    "white": "#ffffff #e6f0ff",
    "sand": "#ffe6a8 #eebc72",
    "gold": "#fff08a #ffb52e",
    "orange": "#ffc04e #ff8230",
    "coral": "#ff9d62 #ee5346",
    "red": "#ff7a68 #dc3446",
    "rose": "#ffa596 #f75c86",
    "pink": "#ffd6e2 #ff9cbe",
    "violet": "#c596f6 #8556d6",
    "night": "#6a76e2 #3f3fa6",
    "sky": "#86d8ff #4a86e6",
    "ice": "#e2faff #9edcf6",
    "sea": "#4fd6cf #1c8fae",
    "mint": "#b4f6d8 #4fcfa6",
    "fern": "#cdee62 #6cbb3e",
    "moss": "#86c94a #3f9a4c",
    "wood": "#e2a55e #b46f34",
    "bark": "#a06a42 #68402a",
    "stone": "#c4bfcc #8a849e",
    "steel": "#e2ecf6 #93a6c4",
    "coal": "#6c6284 #3c3452",
}

_RUST, _TEAL = ("#b5562a", 0.27), ("#0f5550", 0.32)
_PLUM, _BLUE = ("#5c1f52", 0.28), ("#34349a", 0.24)
# The upper end of each range of hues, in degrees, and the shadow that it takes.
_SHADOWS = [(24, _PLUM), (62, _RUST), (185, _TEAL), (285, _BLUE), (360, _PLUM)]


class Material(NamedTuple):
    colours: list
    rim: str
    shadow: str
    shadow_opacity: float


def _channels(colour):
    if not re.fullmatch(r"#([0-9a-fA-F]{3}){1,2}", colour):
        raise ValueError(f'"{colour}" is neither a material nor a colour')
    digits = colour[1:] if len(colour) == 7 else "".join(2 * c for c in colour[1:])
    return [int(digits[i : i + 2], 16) / 255 for i in (0, 2, 4)]


def mix(colour, other, share):
    pairs = zip(_channels(colour), _channels(other))
    return "#" + "".join(f"{round(255 * (a + (b - a) * share)):02x}" for a, b in pairs)


def material(text, named):
    """The material that `text` gives: a key of `named`, or its colours from top to bottom."""
    colours = named.get(text, text).split() or [text]
    hue, lightness, saturation = colorsys.rgb_to_hls(*_channels(colours[-1]))
    shadow = next(shadow for end, shadow in _SHADOWS if hue * 360 <= end)
    if saturation < 0.08:
        shadow = _BLUE
    elif lightness < 0.36 and shadow != _TEAL:
        shadow = ("#24123a", 0.34)
    elif lightness > 0.86:
        shadow = (shadow[0], shadow[1] * 0.75)
    light = "#ffffff" if shadow[0] == _BLUE[0] or lightness > 0.8 else "#fffbd8"
    return Material(colours, mix(colours[0], light, 0.3 if lightness < 0.36 else 0.58), *shadow)
