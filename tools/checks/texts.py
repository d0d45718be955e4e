"""Every text that a table names exists, in both languages, and can be drawn."""

import re

from checks import fonts
from checks.content import Content

LANGUAGES = ("Text_ko", "Text_en")
TEXT_COLUMNS = (
    ("Abnormal", "Name"), ("Achievement", "Name"), ("Achievement", "Descriptions"),
    ("ChanceNoti", "ItemBoxName"), ("ChanceNoti", "ItemName"), ("Goods", "Name"),
    ("Goods", "Description"), ("Item", "ItemName"), ("Item", "Description"), ("Monster", "Name"),
    ("Monster", "Description"), ("MonsterSkill", "Name"), ("MonsterSkill", "SimpleDescription"),
    ("NPCActive", "PrintLocaleName"), ("UseItem", "Description"))
FACES = ("Heading", "Body")


def named_texts(content: Content):
    for name, column in TEXT_COLUMNS:
        for row in content.table(name):
            if not content.Locale.get(row.text(column)):
                yield row.fault(f'{column} "{row.text(column)}" has no text')
    for row in content.Abnormal:
        text = content.Locale.get(row.text("Name"))
        if text and any("/" in text.text(language) for language in LANGUAGES):
            yield text.fault('a "/" would split the effect in two')


def translations(content: Content):
    for row in content.Locale:
        korean, english = (row.text(language) for language in LANGUAGES)
        if not korean.strip() or not english.strip():
            yield row.fault("lacks a language")
        elif set(re.findall(r"\{.*?}", korean)) != set(re.findall(r"\{.*?}", english)):
            yield row.fault("the languages have different placeholders")


def glyphs(content: Content):
    def drawn_by(face: str) -> set[str]:
        return fonts.characters(content.baked / f"Fonts/{face}.ttf")

    drawable = set.intersection(*map(drawn_by, FACES)) | drawn_by("Fallback") | set(" \n")
    for row in content.Locale:
        if missing := set("".join(row.text(language) for language in LANGUAGES)) - drawable:
            yield row.fault(f"no glyph for {sorted(missing)}")


CHECKS = (named_texts, translations, glyphs)
