"""Nothing is offered that does nothing."""

from baking.content.codes import BoxType, Category, Effect, Kind
from checks.content import GOLD, VORNA, Content, Row

STACKS = {Kind.Currency, Kind.UseItem, Kind.Material, Kind.AutoAttack}
COMMON_GRANT = STACKS | {Kind.Stamina, Kind.Box}
# Table, column, and the kinds of item that the table's reader grants or takes.
OFFERS = (
    ("AchievementPhase", "RewardItemID", COMMON_GRANT | {Kind.Monster}),
    ("AttendanceBingo", "RewardItemID", COMMON_GRANT),
    ("CraftMaterial", "RequireItemID", {Kind.Material, Kind.Monster}),
    ("Goods", "ItemID", COMMON_GRANT | {Kind.Deco, Kind.SlotMonster, Kind.SlotEgg}),
    ("Player", "ItemID", {Kind.UseItem, Kind.Box}),
    ("Roulette", "RewardItemID", COMMON_GRANT),
)
HATCH_GRANT = STACKS | {Kind.Monster, Kind.Exp}
GIFT_GRANT = STACKS | {Kind.Stamina, Kind.Egg}
OPENING_GRANTS = {BoxType.Random: GIFT_GRANT, BoxType.Bundle: STACKS | {Kind.Egg, Kind.Monster}}
CLEAR_GRANT = {Kind.Currency, Kind.Exp}

# The parameters without which each UseItemType does nothing.
TOOL_PARAMETERS = {1: (2, 3), 2: (2, 3), 3: (2, 3), 4: (2, 3), 5: (3,), 6: (3,), 7: (1,), 8: (), 9: ()}
DECO_BONUSES, DECO_BOOK = (3, 4, 5, 6), 7
STAT_CHANGE = (Category.Buff, Category.DeBuff)
# First and last effect type, the categories in which they act, and the parameters that they need.
EFFECTS = (
    (Effect.Attack_Touch, Effect.Attack_Shake, (Category.Damage, Category.Buff), (2, 3)),
    (Effect.Attack_All, Effect.Attack_All, (Category.Damage,), (2, 3)),
    (Effect.Critical, Effect.DamageReduction_Percent, STAT_CHANGE, (2, 3)),
    (Effect.Manual_Attack_Touch, Effect.Manual_Attack_All, (Category.Buff, Category.Friendly), (2, 3)),
    (Effect.Heal, Effect.Cure, (Category.Friendly,), (2,)),
    (Effect.Absorb, Effect.Absorb, (Category.Buff,), (2, 3)),
    (Effect.PreventNextDamage, Effect.PreventNextDamage, (Category.Friendly,), (2,)),
    (Effect.Invincibility, Effect.Invincibility, (Category.Friendly,), (3,)),
    (Effect.Stun, Effect.IncreaseCooldownTime, (Category.Hostile,), (3,)),
    (Effect.PreventDamage, Effect.PreventDamage, (Category.Friendly,), (3,)),
)
# These add their value whatever the category, so a debuff must hold a negative one.
ALWAYS_ADDED = (Effect.AttackSpeed, Effect.Dodge, Effect.DamageReduction, Effect.DamageReduction_Percent)
SHOWN_EFFECTS = 2


def prizes(content: Content, box: int) -> list[Row]:
    """The rows that opening a box can end on: nested random boxes are drawn from in turn."""
    found = []
    for row in content.ItemBoxReward.group(box):
        inner = content.ItemBox.get(row.RewardItemID)
        found += prizes(content, inner.ItemID) if inner and inner.BoxType == BoxType.Random else [row]
    return found


def _ungranted(content: Content, rows: list[Row], column: str, kinds: set, by: str):
    for row in rows:
        item = getattr(row, column)
        kind = content.kind(item)
        if kind not in kinds or (kind == Kind.Currency and item not in (GOLD, VORNA)):
            yield row.fault(f"item {item} does nothing {by}")


def rewards(content: Content):
    for name, column, kinds in OFFERS:
        yield from _ungranted(content, content.table(name), column, kinds, "here")
    openings = [(egg.RewardItemID, HATCH_GRANT, "in an egg") for egg in content.kept_eggs()]
    for row in content.Map:
        openings += [(row.ExploreItemID, GIFT_GRANT, "in a gift box"),
                     (row.ClearRewardItemID, CLEAR_GRANT, "in a clear reward")]
    held = {getattr(row, column) for name, column, _ in OFFERS for row in content.table(name)}
    openings += [(box.ItemID, OPENING_GRANTS.get(box.BoxType, set()), "in a box opened from the bag")
                 for box in content.ItemBox if box.ItemID in held]
    for box, kinds, by in openings:
        yield from _ungranted(content, prizes(content, box), "RewardItemID", kinds, by)
    for row in content.Goods:
        if row.BonusAmount and content.kind(row.ItemID) not in (Kind.Currency, Kind.Stamina):
            yield row.fault("only currency and hearts are given a bonus")


def items(content: Content):
    for row in content.UseItem:
        needed = TOOL_PARAMETERS.get(row.UseItemType)
        if content.kind(row.ItemID) != Kind.Box and (
                needed is None or any(getattr(row, f"ParameterValue_{n}") <= 0 for n in needed)):
            yield row.fault("has no effect")
    for row in content.DecoItem:
        if row.DecoItemType != DECO_BOOK and not (row.DecoItemType in DECO_BONUSES and row.ParameterValue_1 > 0):
            yield row.fault("gives no bonus")
    ingredients = {row.RequireItemID for row in content.CraftMaterial}
    for row in content.Item:
        if row.ItemType == Kind.Material and row.ItemID not in ingredients:
            yield row.fault("is in no recipe")


def _acts(row: Row) -> bool:
    return any(first <= row.AbnormalType <= last and row.AbnormalCategoryID in categories
               and all(getattr(row, f"Parameter_{n}") != 0 for n in needed)
               for first, last, categories, needed in EFFECTS)


def skills(content: Content):
    for row in content.Abnormal:
        lowers = row.AbnormalCategoryID == Category.DeBuff and row.AbnormalType in ALWAYS_ADDED
        if not _acts(row):
            yield row.fault("has no effect")
        elif lowers != (row.Parameter_2 < 0):
            yield row.fault("helps the wrong side")
    used = set()
    for level in content.MonsterSkillLevel:
        group = content.AbnormalGroup.group(level.AbnormalGroupID)
        used |= {content.Abnormal.need(row.AbnormalID).AbnormalType for row in group}
        if len(group) > SHOWN_EFFECTS:
            yield level.fault(f"the screens show only {SHOWN_EFFECTS} effects")
    for effect in sorted(set(Effect) - used):
        yield content.Abnormal.fault(f"no skill uses {effect.name}")


CHECKS = (rewards, items, skills)
