"""Everything can be obtained, every achievement can be finished, and the shop cannot be milked."""

import math
from collections import Counter as Tally

from baking.content.codes import MAX_LEVEL, MAX_RANK, MAX_SKILL_LEVEL, REGIONS, BoxType, Counter, Kind
from checks.content import GOLD, STARTER, VORNA, Content, Row
from checks.effects import DECO_BOOK

PRICED_IN = {2: VORNA, 3: GOLD}
POWER_COLUMNS = {Counter.TouchPower: "Atk_1", Counter.SlidePower: "Atk_2", Counter.ShakePower: "Atk_3"}
REGION_NUMBERS = range(1, len(REGIONS) + 1)
# The values of Parameter_1 for which the game raises each counter that has several.
COUNTED = {
    Counter.Currency: (GOLD, VORNA), Counter.Items: (Kind.Material,), Counter.Eggs: REGION_NUMBERS,
    Counter.Monsters: range(10), Counter.Evolved: (1, 2), Counter.UseItems: range(1, 11),
    Counter.ItemsSpent: (Kind.Material,), Counter.ToolsUsed: range(1, 7),
    Counter.Hatched: REGION_NUMBERS, Counter.Defeated: range(1, 10), Counter.Runs: REGION_NUMBERS}


def _handed_out(content: Content) -> set[int]:
    found = {STARTER} | {row.ItemID for row in content.Player[1:]}
    found |= {row.ItemID for row in content.DecoItem if row.DecoItemType == DECO_BOOK}
    found |= {content.Goods.need(row.GoodsID).ItemID for row in content.Shop}
    for table in (content.Roulette, content.AttendanceBingo):
        found |= {row.RewardItemID for row in table}
    for row in content.Map:
        found |= {row.QuimboID, row.ExploreItemID, row.ClearRewardItemID}
        found |= {wild.RewardItemID for wild in content.MonsterGroup.group(row.MonsterGroupID)}
    return found


def obtainable(content: Content) -> set[int]:
    """What play can yield again and again; the diary's one-off prizes are not counted on."""
    forms = {(row.Species, row.EvolutionPhase): row.ItemID for row in content.book()}
    found, size = _handed_out(content), 0
    while size < len(found):
        size = len(found)
        found |= {row.RewardItemID for row in (*content.ItemBoxReward, *content.Quimbo) if row.ItemID in found}
        for row in content.book():
            needs = {need.RequireItemID for need in content.CraftMaterial.group(row.CraftID)}
            if needs and needs | {row.ItemID} <= found:
                found.add(forms.get((row.Species, row.EvolutionPhase + 1)))
    return found


def sources(content: Content):
    found = obtainable(content)
    kinds = (Kind.Material, Kind.AutoAttack, Kind.Deco, Kind.UseItem, Kind.Egg)
    for row in content.book() + [row for row in content.Item if row.ItemType in kinds]:
        if row.ItemID not in found:
            yield row.fault("cannot be obtained")


def _ceiling(content: Content, row: Row) -> float:
    """The most that an achievement's counter can show."""
    counter = row.AchievementType
    if counter not in list(Counter) or row.Parameter_1 not in COUNTED.get(counter, (0,)):
        return 0
    if counter in POWER_COLUMNS:
        column = POWER_COLUMNS[counter]
        return max(getattr(monster, column) + getattr(monster, f"{column}PerLevel") * (MAX_LEVEL - 1)
                   for monster in content.book())
    if counter == Counter.Defeated:
        met = {content.Monster.need(wild.ItemID).MonsterType for wild in content.MonsterGroup}
        return math.inf if row.Parameter_1 in met else 0
    if counter == Counter.UseItems:
        return math.inf if any(item.UseItemType == row.Parameter_1 for item in content.UseItem) else 0
    return {Counter.Rank: MAX_RANK, Counter.TopSkills: MAX_SKILL_LEVEL,
            Counter.Walkers: max(rank.WalkMax for rank in content.Player)}.get(counter, math.inf)


def achievements(content: Content):
    for row in content.Achievement:
        ceiling = _ceiling(content, row)
        for phase in content.AchievementPhase.group(row.AchievementID):
            if phase.ObjectiveValue > ceiling:
                yield phase.fault("can never be reached")


def _takings(content: Content, item: int) -> Tally:
    """The currency that one of an item turns into on average: opened, hatched or sold."""
    kind = content.kind(item)
    if kind == Kind.Currency:
        return Tally({item: 1})
    if kind == Kind.Monster:
        return Tally({GOLD: content.Item.need(item).SellingPrice})
    if kind == Kind.Egg:
        return _takings(content, content.Quimbo.need(item).RewardItemID)
    rows, total = content.ItemBoxReward.group(item), Tally()
    for row in rows:
        share = (row.AmountMin + row.AmountMax) / 2
        if content.ItemBox.need(item).BoxType == BoxType.Random:
            share *= row.AppearChance / sum(other.AppearChance for other in rows)
        total.update({coin: share * n for coin, n in _takings(content, row.RewardItemID).items()})
    return total


def purchase_loops(content: Content):
    def returns(goods: Row, coin: int) -> float:
        return (goods.Amount + goods.BonusAmount) * _takings(content, goods.ItemID)[coin]

    vorna_in_gold = 0.0
    for goods in content.Goods:
        if PRICED_IN.get(goods.CurrencyType) == VORNA:
            spent = goods.Cost - returns(goods, VORNA)
            if spent <= 0:
                yield goods.fault("pays back its own price")
            else:
                vorna_in_gold = max(vorna_in_gold, returns(goods, GOLD) / spent)
    for goods in content.Goods:
        if PRICED_IN.get(goods.CurrencyType) == GOLD and (
                returns(goods, GOLD) + returns(goods, VORNA) * vorna_in_gold > goods.Cost):
            yield goods.fault("can be turned back into more gold than it costs")


CHECKS = (sources, achievements, purchase_loops)
