"""The counts, orders, positions and ranges that the game's code relies on."""

import math

from baking.content.codes import (DIFFICULTIES, MAX_LEVEL, MAX_RANK, MAX_SKILL_LEVEL, REGIONS,
                                  BoxType, Counter, Kind)
from checks.content import EXP, GOLD, VORNA, Content

CONFIG_NAMES = (
    "Inventory_Max_ToolBox", "Inventory_Max_Material", "Inventory_Max_Monster", "Inventory_Max_Egg",
    "FirstServedInventory_Monster", "FirstServedInventory_Egg", "MyMonsterSkill_GlobalCooldown",
    "DamageDistance_Slide", "DamageInterval_Touch", "DamageInterval_Slide",
    "AutoAttack_Ads_FreeAmount", *(f"UnlockLevel_{name}" for name in REGIONS + DIFFICULTIES[1:]))
CONFIG_POSITIONS = {
    12: "Sale_MaxPicks", 13: "Growth_MaxPicks", 14: "FeedBonus_SameType", 15: "FeedBonus_Strong",
    16: "FeedBonus_Weak", 32: "Rage_HpShare", 33: "Runaway_HpShare", 38: "Damage_Neutral",
    39: "Damage_Strong", 40: "Damage_Weak", 41: "Rage_HealShare", 42: "Rage_SpeedUp",
    45: "Clutch_One", 46: "Clutch_Two", 47: "Clutch_Three", 48: "Clutch_Four", 49: "Heal_Price",
    55: "UnlockLevel_Normal", 56: "UnlockLevel_Hard"}
TYPE_NAMES = [f"{name}_Monster" for name in (*REGIONS, "Angle", "Devil", "Underground")]
TOOL_TYPES = {401: 7, 402: 7, 403: 1, 404: 1, 405: 1, 406: 1, 407: 1, 408: 1, 409: 2, 410: 4,
              411: 3, 412: 5, 413: 6}
SLOT_GOODS = {36: Kind.SlotMonster, 37: Kind.SlotEgg}
GRID_CELLS, BOOK_CELLS, RECIPE_BOXES, CLEAR_REWARD_ROWS = 300, 168, 4, 6
SKILL_ACHIEVEMENT, DAILY_ACHIEVEMENTS, DAILY = 18, range(60, 65), 2
HELP_TALK = 3

ANY = math.inf
# Table, column, least and most.
RANGES = (
    ("AchievementPhase", "ObjectiveValue", 1, ANY), ("AchievementPhase", "RewardAmount", 1, ANY),
    ("AttendanceBingo", "RewardItemAmount", 1, ANY), ("CraftMaterial", "Amount", 1, ANY),
    ("Goods", "CurrencyType", 2, 3), ("Goods", "Cost", 1, ANY), ("Goods", "Amount", 1, ANY),
    ("ItemBox", "BoxType", BoxType.Bundle, BoxType.Random), ("ItemBoxReward", "AmountMin", 1, ANY),
    ("ItemBoxReward", "AppearChance", 1, ANY), ("Map", "RegionType", 1, len(REGIONS)),
    ("Map", "Difficulty", 1, len(DIFFICULTIES)), ("Map", "ExploreMin", 1, ANY),
    ("Map", "AttackDelayMin", 0.01, ANY), ("Map", "WildMonsterMinLevel", 1, MAX_LEVEL),
    ("Map", "WildMonsterMaxLevel", 1, MAX_LEVEL),
    ("Map", "WildMonsterSkillLevelMin", 1, MAX_SKILL_LEVEL),
    ("Map", "WildMonsterSkillLevelMax", 1, MAX_SKILL_LEVEL),
    ("Monster", "MonsterType", 1, len(TYPE_NAMES)), ("Monster", "EvolutionPhase", 0, 2),
    ("Monster", "Hp", 1, ANY), ("Monster", "Atk_1", 1, ANY), ("Monster", "Atk_2", 1, ANY),
    ("Monster", "Atk_3", 1, ANY), ("Monster", "BaseAttackSpeed", 0.01, ANY),
    ("MonsterGroup", "AppearWeight", 1, ANY), ("MonsterLevel", "RequireExp", 1, ANY),
    ("Player", "PlayerNeedExp", 1, ANY), ("Player", "StaminaMax", 1, ANY),
    ("Player", "ItemAccount", 1, ANY), ("Player", "WalkMax", 1, 20),
    ("Quimbo", "QuimboType", 1, len(REGIONS)), ("Roulette", "ItemAmount", 1, ANY),
    ("Roulette", "Chance", 1, 100), ("Shop", "ShopID", 1, 3), ("Shop", "DisplayType", 0, 1),
    ("Shop", "DisplayLine", 1, 10), ("Shop", "SortOrder", 1, 3), ("UseItem", "InventoryValue", 1, 2))
# Table, and a pair of columns with "{}" for Min and Max.
PAIRS = (("ItemBox", "PaymentQuantity{}"), ("ItemBoxReward", "Amount{}"), ("Map", "Explore{}"),
         ("Map", "Reauire{}Rank"), ("Map", "GetGold{}"), ("Map", "WildMonster{}Level"),
         ("Map", "AttackDelay{}"), ("Map", "WildMonsterSkillLevel{}"),
         ("Quimbo", "WildQuimbo{}Hit"), ("Quimbo", "QuimboGet{}"))


def _counts_up(rows, column: str, last: int | None = None) -> bool:
    return [getattr(row, column) for row in rows] == list(range(1, (last or len(rows)) + 1))


def ranges(content: Content):
    for name, column, least, most in RANGES:
        for row in content.table(name):
            if not least <= getattr(row, column) <= most:
                yield row.fault(f"{column} is outside {least:g} to {most:g}")
    for name, pattern in PAIRS:
        least, most = pattern.format("Min"), pattern.format("Max")
        for row in content.table(name):
            if getattr(row, least) > getattr(row, most):
                yield row.fault(f"{least} is above {most}")


def config(content: Content):
    table = content.DesignerConfig
    for name in CONFIG_NAMES:
        if not table.get(name) or table.get(name).Value <= 0:
            yield table.fault(f"needs a row {name} with a value above 0")
    for position, name in CONFIG_POSITIONS.items():
        if position >= len(table) or table[position].text("Name") != name:
            yield table.fault(f"{name} must stand at position {position}")
    for held in ("Monster", "Egg"):
        most = content.config(f"Inventory_Max_{held}")
        if not content.config(f"FirstServedInventory_{held}") <= most <= GRID_CELLS:
            yield table.need(f"Inventory_Max_{held}").fault("does not fit the first slots or the grid")
    if content.config("Inventory_Max_ToolBox") <= len(content.UseItem):
        yield table.need("Inventory_Max_ToolBox").fault("leaves a new player's tool list full")


def monsters(content: Content):
    book = content.book()
    forms = {(row.Species, row.EvolutionPhase) for row in book}
    if len(book) > BOOK_CELLS:
        yield content.Monster.fault(f"the book holds only {BOOK_CELLS} entries")
    for row in book:
        if row.number > len(book):
            yield row.fault("comes after a wild row")
        if row.EvolutionPhase < 2 and (row.Species, row.EvolutionPhase + 1) not in forms:
            yield row.fault("has no next form")
        if row.EvolutionPhase < 2 and not content.CraftRecipe.get(row.CraftID):
            yield row.fault("has no recipe to evolve by")
    for row in content.Monster:
        levels = content.MonsterLevel.group(row.ItemID)
        if not _counts_up(levels, "MonsterLevel", MAX_LEVEL):
            yield row.fault(f"needs MonsterLevel rows 1 to {MAX_LEVEL}")
        for below, level in zip(levels, levels[1:-1]):
            if level.TotalRequireEXP != below.TotalRequireEXP + level.RequireExp:
                yield level.fault("TotalRequireEXP is not the sum so far")
    for row in content.MonsterGroup:
        if content.Monster.need(row.RewardItemID).IsWild:
            yield row.fault("gives a wild-only monster")
    for row in content.MonsterSkill:
        if not _counts_up(content.MonsterSkillLevel.group(row.SkillID), "SkillLevel", MAX_SKILL_LEVEL):
            yield row.fault(f"needs MonsterSkillLevel rows 1 to {MAX_SKILL_LEVEL}")
    for row in content.CraftRecipe:
        if len(content.CraftMaterial.group(row.CraftID)) > RECIPE_BOXES:
            yield row.fault(f"has more than {RECIPE_BOXES} ingredients")
    if [(row.Index, row.text("MonsterType")) for row in content.MonsterType] != [*enumerate(TYPE_NAMES, 1)]:
        yield content.MonsterType.fault(f"must list {', '.join(TYPE_NAMES)}")


def _ranks_served(content: Content, region: int, difficulty: int, period: str) -> set[int]:
    def period_of(name: str) -> str:
        return "day" if "day" in name else "night" if "night" in name else ""

    return {rank for row in content.Map
            if (row.RegionType, row.Difficulty, period_of(row.text("Name"))) == (region, difficulty, period)
            for rank in range(row.ReauireMinRank, row.ReauireMaxRank + 1)}


def map_coverage(content: Content):
    for region, place in enumerate(REGIONS, 1):
        ranks = set(range(math.ceil(content.config(f"UnlockLevel_{place}")), MAX_RANK + 1))
        for difficulty, level in enumerate(DIFFICULTIES, 1):
            for period in ("day", "night"):
                if missing := ranks - _ranks_served(content, region, difficulty, period):
                    yield content.Map.fault(f"no {period} row for {place}, {level}, rank {min(missing)}")
    if not _counts_up(content.Player, "PlayerRank", MAX_RANK):
        yield content.Player.fault(f"needs ranks 1 to {MAX_RANK} in order")


def maps(content: Content):
    for row in content.Map:
        if row.QuimboChance + row.MonsterChance + row.ItemChance + row.GoldChance != 100:
            yield row.fault("the chances of its steps do not add up to 100")
        rewards = content.ItemBoxReward.group(row.ClearRewardItemID)[:CLEAR_REWARD_ROWS]
        if not {GOLD, VORNA, EXP} <= {reward.RewardItemID for reward in rewards}:
            yield row.fault("its clear reward lacks gold, Vorna or exp")
        egg = content.Quimbo.need(row.QuimboID)
        if content.kind(egg.RewardItemID) != Kind.Egg or min(egg.WildQuimboMinHit, egg.QuimboGetMin) < 1:
            yield row.fault(f"QuimboID {row.QuimboID} is not a wild egg")
    for egg in content.kept_eggs():
        if content.kind(egg.RewardItemID) != Kind.Box or egg.HatchQuimboHP < 1:
            yield egg.fault("a kept egg needs hit points and a box to hatch")


def shop(content: Content):
    cards = set()
    for row in content.Shop:
        card = (row.ShopID, row.DisplayLine, row.SortOrder)
        if card in cards:
            yield row.fault("takes an earlier row's card")
        cards.add(card)
        if row.DisplayType == 1 and content.kind(content.Goods.need(row.GoodsID).ItemID) == Kind.Deco:
            yield row.fault("a big card cannot show a decoration as sold out")
    for tab in (1, 2, 3):
        if not content.Shop.group(tab):
            yield content.Shop.fault(f"tab {tab} is empty")
    for goods, kind in SLOT_GOODS.items():
        row = content.Goods.need(goods)
        if content.kind(row.ItemID) != kind or row.Amount != 1:
            yield row.fault(f"must sell one {kind.name}")
    for tool, use in TOOL_TYPES.items():
        if content.UseItem.need(tool).UseItemType != use:
            yield content.UseItem.need(tool).fault(f"must have UseItemType {use}")


def town(content: Content):
    for wheel in (1, 2):
        sectors = content.Roulette.group(wheel)
        if len(sectors) != 6 or sum(row.Chance for row in sectors) != 100:
            yield content.Roulette.fault(f"wheel {wheel} needs six sectors whose chances make 100")
    cells, lines = content.AttendanceBingo.group(1), content.AttendanceBingo.group(2)
    if (len(cells), len(lines)) != (9, 6):
        yield content.AttendanceBingo.fault("needs nine cells and six lines")
    for line in lines:
        if not set(line.text("Location").split(",")) <= set("123456789"):
            yield line.fault("Location must list cells 1 to 9")
    if not _counts_up(content.NPCActiveType, "NpcActiveType", 4):
        yield content.NPCActiveType.fault("needs kinds 1 to 4 in order")
    if not any(row.NpcActiveType == HELP_TALK for row in content.NPCActive):
        yield content.NPCActive.fault("needs a help line")


def achievements(content: Content):
    if len(content.Achievement) < DAILY_ACHIEVEMENTS.stop:
        yield content.Achievement.fault(f"needs {DAILY_ACHIEVEMENTS.stop} rows or more")
    for position, row in enumerate(content.Achievement):
        phases = content.AchievementPhase.group(row.AchievementID)
        daily = position in DAILY_ACHIEVEMENTS
        if row.AchievementID != position + 1:
            yield row.fault("its id must be its place in the table")
        if (row.AchievementResetType == DAILY, row.AchievementType >= Counter.DailyGold) != (daily, daily):
            yield row.fault("the dailies, and only they, stand at positions 60 to 64")
        if (row.AchievementType == Counter.TopSkills) != (position == SKILL_ACHIEVEMENT):
            yield row.fault(f"the skill achievement stands at position {SKILL_ACHIEVEMENT}")
        if not _counts_up(phases, "Index"):
            yield row.fault("its phases must count up from 1")
        for before, phase in zip(phases, phases[1:]):
            if phase.ObjectiveValue <= before.ObjectiveValue:
                yield phase.fault("asks no more than the phase before")


CHECKS = (ranges, config, monsters, map_coverage, maps, shop, town, achievements)
