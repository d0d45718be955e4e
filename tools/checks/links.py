"""Keys are unique, and every id that a row names has its row."""

from baking.content.codes import Kind
from checks.content import KEYS, Content

# Table, column, and the table in which its value is a key.
LINKS = (
    ("AbnormalGroup", "AbnormalID", "Abnormal"),
    ("Achievement", "AchievementID", "AchievementPhase"),
    ("AchievementPhase", "AchievementID", "Achievement"),
    ("AchievementPhase", "RewardItemID", "Item"),
    ("AttendanceBingo", "RewardItemID", "Item"),
    ("CraftMaterial", "CraftID", "CraftRecipe"),
    ("CraftMaterial", "RequireItemID", "Item"),
    ("CraftRecipe", "CraftID", "CraftMaterial"),
    ("DecoItem", "ItemID", "Item"),
    ("Goods", "ItemID", "Item"),
    ("ItemBox", "ItemID", "Item"),
    ("ItemBox", "ItemID", "ItemBoxReward"),
    ("ItemBoxReward", "ItemID", "Item"),
    ("ItemBoxReward", "RewardItemID", "Item"),
    ("Map", "ClearRewardItemID", "ItemBoxReward"),
    ("Map", "ExploreItemID", "ItemBox"),
    ("Map", "MonsterGroupID", "MonsterGroup"),
    ("Map", "QuimboID", "Quimbo"),
    ("Monster", "ItemID", "Item"),
    ("Monster", "ItemID", "MonsterTranscendence"),
    ("Monster", "SkillID", "MonsterSkill"),
    ("MonsterGroup", "ItemID", "Monster"),
    ("MonsterGroup", "RewardItemID", "Monster"),
    ("MonsterSkill", "CraftID", "CraftRecipe"),
    ("MonsterSkillLevel", "AbnormalGroupID", "AbnormalGroup"),
    ("NPCActive", "NpcActiveType", "NPCActiveType"),
    ("Player", "ItemID", "UseItem"),
    ("Quimbo", "ItemID", "Item"),
    ("Quimbo", "RewardItemID", "Item"),
    ("Roulette", "RewardItemID", "Item"),
    ("Shop", "GoodsID", "Goods"),
    ("UseItem", "ItemID", "Item"),
)
SECOND_TABLES = {Kind.Egg: "Quimbo", Kind.Monster: "Monster", Kind.UseItem: "UseItem",
                 Kind.Box: "ItemBox", Kind.Deco: "DecoItem"}
FIXED_KINDS = {1: Kind.Currency, 2: Kind.Currency, 4: Kind.Exp, 416: Kind.Deco,
               814: Kind.AutoAttack, 1101: Kind.Monster,
               **{tool: Kind.UseItem for tool in range(401, 414)}}


def unique_keys(content: Content):
    for name, columns in KEYS.items():
        seen = set()
        if not content.table(name):
            yield content.table(name).fault("has no rows")
        for row in content.table(name):
            key = tuple(row.text(column) for column in columns)
            if key in seen:
                yield row.fault("repeats an earlier row's key")
            seen.add(key)


def named_rows(content: Content):
    for name, column, target in LINKS:
        for row in content.table(name):
            if not content.table(target).get(row.text(column)):
                yield row.fault(f"{column} {row.text(column)} is not in {target}Table")


def item_kinds(content: Content):
    for row in content.Item:
        second = SECOND_TABLES.get(row.ItemType)
        if row.ItemType not in list(Kind):
            yield row.fault("has no known ItemType")
        elif second and not content.table(second).get(row.ItemID):
            yield row.fault(f"has no row in {second}Table")
    for kind, name in SECOND_TABLES.items():
        for row in content.table(name):
            allowed = (kind, Kind.Box) if kind == Kind.UseItem else (kind,)
            if content.Item.get(row.ItemID) and content.kind(row.ItemID) not in allowed:
                yield row.fault(f"is not an item of the kind {kind.name}")
    for item, kind in FIXED_KINDS.items():
        if not content.Item.get(item) or content.kind(item) != kind:
            yield content.Item.fault(f"the game needs item {item} to be of the kind {kind.name}")


def finite_boxes(content: Content):
    for box in content.ItemBox:
        inside, waiting = set(), [box.ItemID]
        while waiting:
            found = {row.RewardItemID for row in content.ItemBoxReward.group(waiting.pop())}
            waiting += found - inside
            inside |= found
        if box.ItemID in inside:
            yield box.fault("contains itself")


CHECKS = (unique_keys, named_rows, item_kinds, finite_boxes)
