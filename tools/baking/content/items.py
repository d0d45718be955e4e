"""Items, boxes and the list of odds."""

from typing import NamedTuple

from baking.content import codes
from baking.content.codes import BoxType, Kind
from baking.content.design import Design
from baking.content.rows import Tables


class Prize(NamedTuple):
    """One entry of a box."""
    item: int
    weight: int = 1
    least: int = 1
    most: int = 1


def read_prize(item: int, entry: dict, factor: int = 1) -> Prize:
    amount = entry.get("amount", 1)
    least, most = amount if isinstance(amount, list) else (amount, amount)
    return Prize(item, entry.get("weight", 1), least * factor, most * factor)


def add_box(tables: Tables, box: int, box_type: BoxType, prizes: list[Prize]):
    tables.add("ItemBox", ItemID=box, BoxType=box_type, PaymentQuantityMin=1, PaymentQuantityMax=1)
    for prize in prizes:
        if prize.weight > 0:
            tables.add("ItemBoxReward", ItemID=box, RewardItemID=prize.item, AmountMin=prize.least,
                       AmountMax=prize.most, AppearChance=prize.weight)


def add_hidden_box(tables: Tables, box: int, name: str, box_type: BoxType, prizes: list[Prize]):
    """A box that the game opens itself and the player never holds."""
    tables.add_item(box, Kind.Box, name, "Box_Rank", name)
    add_box(tables, box, box_type, prizes)


def add_items(design: Design, tables: Tables):
    for kind, items in design.items["items"].items():
        for name, item in items.items():
            tables.add_item(item, Kind[kind], f"Item_{name}", name, f"Item_{name}_Desc")
    for name, box in design.items["boxes"].items():
        box_type = BoxType.Random if "one_of" in box else BoxType.Bundle
        entries = box.get("one_of") or box["all_of"]
        prizes = [read_prize(design.ids[item], entry) for item, entry in entries.items()]
        add_box(tables, design.ids[name], box_type, prizes)
    for monster_type in design.types:
        lines = [species for species in design.lines if species // 10 == monster_type]
        for form in codes.FORMS:
            add_hidden_box(tables, codes.pool_id(monster_type, form), f"Any_{monster_type}_{form}",
                           BoxType.Random, [Prize(codes.monster_id(line, form)) for line in lines])


def add_odds(design: Design, tables: Tables):
    """Lists the draws of every box that can be held, then of every egg, from their own weights."""
    names = {row["ItemID"]: row["ItemName"] for row in tables.rows["Item"]}
    random = {row["ItemID"] for row in tables.rows["ItemBox"] if row["BoxType"] == BoxType.Random}

    def contents(box: int) -> list[dict]:
        return [row for row in tables.rows["ItemBoxReward"] if row["ItemID"] == box]

    def add_draws(title: str, box: int):
        rows = contents(box)
        total = sum(row["AppearChance"] for row in rows)
        for row in rows:
            if box in random:
                tables.add("ChanceNoti", Index=len(tables.rows["ChanceNoti"]) + 1,
                           ItemBoxName=title, ItemName=names[row["RewardItemID"]],
                           NotifyChance=f"{round(100 * row['AppearChance'] / total, 2):g}%")
            else:
                add_draws(title, row["RewardItemID"])

    for name in design.items["boxes"]:
        add_draws(names[design.ids[name]], design.ids[name])
    for egg in tables.rows["Quimbo"]:
        add_draws(names[egg["ItemID"]], egg["RewardItemID"])
