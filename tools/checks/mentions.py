"""The texts, pictures, prefabs and sounds that the code and the scenes name in full all exist.

A name that is put together while the game runs is not seen here; the play tests catch those.
"""

import re

from checks.content import Content

SOURCES = ("src/**/*.cpp", "src/**/*.h", "assets/Scenes/**/*.xml", "assets/Prefabs/**/*.xml")
NAME = r"\w*[A-Za-z0-9]"
KIT = "Sprite/UI/Kit/"
TEXT_KEYS = re.compile(rf'(?<!name=)"((?:UI_[A-Za-z]+|NPC|InvenSort)_{NAME})"|(?:\bkey=|GetLocaleText\()"({NAME})"(?!\s*\+)')
# What a name is, how to find it, and where its file lies.
FILES = (
    ("picture", re.compile(rf'"((?:Sprite|Bg)/[\w/]*{NAME})"'), "{}.png"),
    ("picture", re.compile(rf'(?<!name=)"((?:icon|btn|background)_{NAME})"'), KIT + "{}.png"),
    ("picture", re.compile(rf'\bsprite="({NAME})"'), KIT + "{}.png"),
    ("prefab", re.compile(rf'"(Prefabs/[\w/]*{NAME})"'), "{}.xml"),
    ("sound", re.compile(rf'(?:PlaySFX\(|\bsound=)"({NAME})"'), "Sound/Sfx/{}.wav"),
)


def _missing(content: Content, line: str):
    for match in TEXT_KEYS.finditer(line):
        key = match[1] or match[2]
        if not content.Locale.get(key):
            yield f"no text {key}"
    for what, pattern, place in FILES:
        for name in pattern.findall(line):
            if not (content.baked / place.format(name)).is_file() and not (content.baked / name).is_dir():
                yield f"no {what} {name}"


def mentions(content: Content):
    for path in sorted(path for pattern in SOURCES for path in content.project.glob(pattern)):
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            if '"' in line and not line.lstrip().startswith(("//", "<!--")):
                for fault in _missing(content, line):
                    yield f"{path.relative_to(content.project)}:{number}: {fault}"


CHECKS = (mentions,)
