"""Merges the text files into the locale table."""

from pathlib import Path

from baking.content.design import read_rows
from baking.content.rows import Tables
from baking.job import BakeError


def add_texts(assets: Path, tables: Tables):
    homes: dict[str, str] = {}
    for path in sorted(assets.glob("Text/*.xml")):
        for row in read_rows(path):
            key = row.get("Key")
            if not key:
                raise BakeError(f"Text/{path.name}: a row has no Key")
            if key in homes:
                raise BakeError(f"Text/{path.name}: the key {key} is already in Text/{homes[key]}")
            homes[key] = path.name
            tables.add("Locale", **row)
