"""The stock eyes of the drawing shorthand, as SVG text about 58 units across, outer corner to the right."""

from .materials import INK, mix
from .outlines import tapered

# For each kind: the white, the upper lid, and the iris as (y, rx, ry, share of it that the pupil takes).
_KINDS = {
    "round": (
        "M-27 8C-29-16-16-34 2-34C20-34 30-16 29 4C28 22 18 31 1 31C-14 31-25 25-27 8Z",
        "M-29 6C-32-20-17-39 3-39C17-39 26-31 31-21L35-18C35-14 33-10 31-7C26-23 16-31 2-31C-14-31-25-16-29 6Z",
        (0, 22, 28, 0.6),
    ),
    "keen": (
        "M-28 14C-30-6-22-22-8-26C6-30 22-30 31-24C36 4 24 27 0 27C-12 27-22 23-28 14Z",
        "M-31 12C-34-8-25-26-9-31C8-36 28-34 42-31C40-24 37-19 33-14L29-22C18-26 4-26-7-22C-20-18-27-5-31 12Z",
        (-1, 20, 26, 0.56),
    ),
    "fierce": (
        "M-29 2L31-24C37 4 24 24 0 24C-14 24-26 17-29 2Z",
        "M-36 8L-33-3C-12-16 14-28 43-33C41-26 37-20 33-15L29-20C8-15-14-5-36 8Z",
        (-2, 17, 22, 0.5),
    ),
    "sleepy": (
        "M-29-2Q0-10 31-2C30 16 18 26 0 26C-16 26-28 16-29-2Z",
        "M-33 1C-26-14 22-17 39-1L33 5C18-4-14-5-33 1Z",
        (0, 20, 24, 0.56),
    ),
    "gentle": (
        "M-27 4C-27-16-14-27 0-27C18-27 30-12 31 10C24 22 12 25 0 25C-14 25-25 19-27 4Z",
        "M-30 4C-31-19-16-33 1-33C20-33 30-18 35 0L42 6C38 11 34 12 30 12C28-10 17-24 0-24C-15-24-26-13-30 4Z",
        (0, 21, 26, 0.58),
    ),
    "sly": (
        "M-29 2C-14-10 12-16 33-14C31 10 18 21 0 21C-14 21-25 15-29 2Z",
        "M-34 6C-22-16 12-22 45-24C42-16 37-10 32-7L30-11C8-12-16-7-34 6Z",
        (-2, 18, 22, 0.5),
    ),
}
_GLOWING = "M-28 4C-12-4 12-16 32-24C37 4 22 24 0 24C-14 24-25 17-28 4Z"
_LASHES = "M14-30Q27-33 33-44Q35-31 26-22ZM25-22Q38-22 46-31Q44-16 30-12Z"
_HIGH_LIDS = ("round", "keen", "gentle")
_OUTLINE = f'fill="none" stroke="{INK}" stroke-width="3.5" stroke-linejoin="round"'


def _iris_gradient(key, colour):
    stops = [mix(colour, "#1c0c20", 0.72), colour, mix(colour, "#fffbd0", 0.62)]
    text = "".join(f'<stop offset="{0.08 + i * 0.46}" stop-color="{c}"/>' for i, c in enumerate(stops))
    return f'<linearGradient id="{key}i" x2="0" y2="1">{text}</linearGradient>'


def _glints(x, y):
    return (
        f'<ellipse cx="{x - 8}" cy="{y}" rx="7.5" ry="8.5" fill="#fff"/>'
        f'<circle cx="{x + 10}" cy="11" r="3.8" fill="#fff"/>'
    )


def shut(flip, happy=False):
    """A closed lid: hanging for a blink, arched for a smile."""
    arc = "M-28 12C-18-18 18-18 30 12" if happy else "M-29 2C-16 22 16 22 32 0"
    lash = "M22 2Q30 8 39 5" if happy else "M22 10Q31 7 39 9"
    return f'<path d="{tapered(arc, 9.5)}{tapered(lash, 4.5)}" fill="{INK}" transform="scale({flip} 1)"/>'


def opened(key, kind, iris, flip, look, lid_colour, lashes):
    """An open eye. `flip` is -1 for the far one, whose glints still face the light; `key` prefixes its ids."""
    mirror = f'transform="scale({flip} 1)"'
    if kind in ("shut", "happy"):
        return shut(flip, kind == "happy")
    if kind == "bead":
        return (
            f'{_iris_gradient(key, iris)}<ellipse rx="24" ry="30" fill="url(#{key}i)" stroke="{INK}" '
            f'stroke-width="5"/><ellipse cy="-5" rx="17" ry="20" fill="#2a150e"/>{_glints(0, -13)}'
        )
    if kind == "glowing":
        return (
            f'<g {mirror}><path d="{_GLOWING}" fill="{iris}" stroke="{iris}" stroke-width="14" '
            f'stroke-opacity=".3" stroke-linejoin="round"/><path d="{_GLOWING}" '
            f'fill="{mix(iris, "#ffffff", 0.8)}" transform="translate(1 3) scale(.62)"/></g>'
        )
    if kind not in _KINDS:
        raise ValueError(f'there is no "{kind}" eye')
    white, lid, (y, rx, ry, pupil) = _KINDS[kind]
    x, y = look.real - (3 if flip > 0 else 0), look.imag + y
    high = kind in _HIGH_LIDS
    text = _iris_gradient(key, iris)
    if lid_colour:
        text += f'<path d="M-29 2C-28-36 28-40 32-6Z" {mirror} fill="{lid_colour}" stroke="{INK}" stroke-width="3"/>'
    text += (
        f'<clipPath id="{key}c"><path d="{white}" {mirror}/></clipPath><g clip-path="url(#{key}c)">'
        f'<path d="{white}" {mirror} fill="#fffdf6"/>'
        f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="{ry}" fill="url(#{key}i)"/>'
        f'<ellipse cx="{x - 1}" cy="{y - 2}" rx="{rx * pupil}" ry="{ry * pupil}" fill="#2a150e"/>'
        f'<path d="{lid}" transform="translate(0 7) scale({flip} 1)" fill="{INK}" opacity=".2"/>'
        f"{_glints(x, -12 if high else 0)}</g>"
        f'<g {mirror}><path d="{white}" {_OUTLINE}/><path d="{lid}" fill="{INK}"/>'
    )
    if lashes:
        text += f'<path d="{_LASHES}" fill="{INK}" transform="translate(0 {0 if high else 13})"/>'
    return text + "</g>"
