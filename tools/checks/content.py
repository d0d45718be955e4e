"""The baked content, read as the game reads it."""

import functools
import xml.etree.ElementTree as ET
from collections import defaultdict
from pathlib import Path

from baking.content.codes import Kind

GOLD, VORNA, EXP = 1, 2, 4
STARTER = 1101

# The columns that make a row's key. Rows that share the first of two are a group.
KEYS = {
    "Abnormal": ("AbnormalID",),
    "AbnormalGroup": ("AbnormalGroupID", "AbnormalID"),
    "Achievement": ("AchievementID",),
    "AchievementPhase": ("AchievementID", "Index"),
    "AttendanceBingo": ("AttendanceBingoType", "Index"),
    "ChanceNoti": ("Index",),
    "CraftMaterial": ("CraftID", "RequireItemID"),
    "CraftRecipe": ("CraftID",),
    "DecoItem": ("ItemID",),
    "DesignerConfig": ("Name",),
    "Goods": ("GoodsID",),
    "Item": ("ItemID",),
    "ItemBox": ("ItemID",),
    "ItemBoxReward": ("ItemID", "RewardItemID"),
    "ItemType": ("Index",),
    "Locale": ("Key",),
    "Map": ("MapID",),
    "Monster": ("ItemID",),
    "MonsterGroup": ("MonsterGroupID", "ItemID"),
    "MonsterLevel": ("ItemID", "MonsterLevel"),
    "MonsterSkill": ("SkillID",),
    "MonsterSkillLevel": ("SkillID", "SkillLevel"),
    "MonsterTranscendence": ("ItemID",),
    "MonsterType": ("Index",),
    "NPCActive": ("NpcActiveID",),
    "NPCActiveType": ("NpcActiveType",),
    "Player": ("PlayerRank",),
    "Quimbo": ("ItemID",),
    "Roulette": ("RouletteType", "SortOrder"),
    "Shop": ("ShopID", "GoodsID"),
    "UseItem": ("ItemID",),
}


class Unreadable(Exception):
    """A fault that stops a check from going on."""


class Row:
    """One row. `row.Cost` is a column as a number, 0 when absent; `row.text("Name")` is its text."""

    def __init__(self, table: str, number: int, columns: dict[str, str]):
        self.table, self.number, self.columns = table, number, columns

    def __getattr__(self, column: str) -> float:
        text = self.columns.get(column, "0")
        try:
            value = float(text)
        except ValueError:
            raise Unreadable(self.fault(f'{column} "{text}" is not a number')) from None
        return int(value) if value.is_integer() else value

    def text(self, column: str) -> str:
        return self.columns.get(column, "")

    def fault(self, what: str) -> str:
        key = ", ".join(f"{column} {self.text(column)}" for column in KEYS[self.table])
        return f"{self.table}Table row {self.number} ({key}): {what}"


class Table(list):
    """A table's rows in file order, with lookups by the first key column."""

    def __init__(self, name: str, rows: list[dict[str, str]]):
        super().__init__(Row(name, number, row) for number, row in enumerate(rows, 1))
        self.name = name

    @functools.cached_property
    def _groups(self) -> dict[str, list[Row]]:
        groups = defaultdict(list)
        for row in self:
            groups[row.text(KEYS[self.name][0])].append(row)
        return groups

    def group(self, key) -> list[Row]:
        return self._groups.get(str(key), [])

    def get(self, key) -> Row | None:
        return next(iter(self.group(key)), None)

    def need(self, key) -> Row:
        if not self.group(key):
            raise Unreadable(self.fault(f"no row for {key}"))
        return self.get(key)

    def fault(self, what: str) -> str:
        return f"{self.name}Table: {what}"


class Content:
    """A baked folder and the project that it came from; `content.Item` is the item table."""

    def __init__(self, baked: Path, project: Path):
        self.baked, self.project = baked, project
        for name in KEYS:
            path = baked / f"DataTable/{name}Table.xml"
            try:
                rows = [row.attrib for row in ET.parse(path).iterfind("Datas/data")]
            except (OSError, ET.ParseError) as error:
                raise Unreadable(f"{name}Table: {error}") from error
            setattr(self, name, Table(name, rows))

    def table(self, name: str) -> Table:
        return getattr(self, name)

    def kind(self, item: int) -> int:
        return self.Item.need(item).ItemType

    def config(self, name: str) -> float:
        return self.DesignerConfig.need(name).Value

    def book(self) -> list[Row]:
        return [row for row in self.Monster if not row.IsWild]

    def kept_eggs(self) -> list[Row]:
        return [row for row in self.Quimbo if self.kind(row.RewardItemID) != Kind.Egg]

    def has_picture(self, resource: str) -> bool:
        return (self.baked / f"{resource}.png").is_file()
