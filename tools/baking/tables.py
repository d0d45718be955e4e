"""Bakes the tables that follow a curve, and the locale table, from assets/Design and assets/Text."""

from collections.abc import Iterable
from pathlib import Path

from baking.content import achievements, items, monsters, ranks, skills, texts, world
from baking.content.design import Design
from baking.content.rows import Tables
from baking.job import BakeError, Job

STEPS = (items.add_items, monsters.add_monsters, skills.add_skills, world.add_world,
         ranks.add_ranks, achievements.add_achievements, items.add_odds)


def build(assets: Path) -> Tables:
    """Every table that is not written by hand."""
    design = Design(assets)
    tables = Tables()
    texts.add_texts(assets, tables)
    for step in STEPS:
        try:
            step(design, tables)
        except KeyError as missing:
            raise BakeError(f"Design: {step.__name__} finds nothing called {missing}") from missing
    return tables


def jobs(assets: Path) -> Iterable[Job]:
    code = [Path(__file__), *Path(__file__).parent.glob("content/*.py")]
    sources = [*assets.glob("Design/*.toml"), *assets.glob("Text/*.xml"),
               assets / "DataTable/DesignerConfigTable.xml"]
    if (assets / "Design").is_dir():
        yield Job("DataTable", sorted(code + sources), lambda out: build(assets).write(out))
