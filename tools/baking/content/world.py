"""The regions: maps, monster groups, eggs, gift boxes and clear rewards."""

from typing import NamedTuple

from baking.content import codes
from baking.content.codes import MAX_LEVEL, BoxType, Kind
from baking.content.design import Design, on_curve
from baking.content.items import Prize, add_hidden_box, read_prize
from baking.content.rows import Tables

PERIODS = ("day", "night")


class Route(NamedTuple):
    """A region at a difficulty, by name and by number."""
    region: str
    region_number: int
    difficulty: str
    difficulty_number: int

    def group(self, period: str) -> int:
        return self.region_number * 100 + self.difficulty_number * 10 + PERIODS.index(period)


def _add_eggs(design: Design, tables: Tables, number: int, region: dict):
    for grade, egg in enumerate(design.world["eggs"], 1):
        name = f"Egg_{number}_{grade}"
        kept, wild = codes.egg_id(number, grade), codes.wild_egg_id(number, grade)
        box = codes.hatch_box_id(number, grade)
        looks = dict(QuimboType=number, Sprite=name, IsSpecialMark=grade - 1)
        tables.add("Quimbo", ItemID=kept, **looks, RewardItemID=box,
                   HatchQuimboHP=round(region["egg_hp"] * egg["hp"]))
        tables.add("Quimbo", ItemID=wild, **looks, RewardItemID=kept, QuimboGetMin=1,
                   QuimboGetMax=1, WildQuimboMinHit=egg["hits"][0], WildQuimboMaxHit=egg["hits"][1])
        for item in (kept, wild):
            tables.add_item(item, Kind.Egg, name, name, f"Egg_Grade_{grade}_Desc")
        prizes = [Prize(codes.pool_id(number, form), weight)
                  for form, weight in zip(codes.FORMS, egg["forms"])]
        prizes.append(Prize(codes.pool_id(region["rare"] // 10, 1), egg["rare"]))
        add_hidden_box(tables, box, name, BoxType.Random, prizes)


def _add_gift(design: Design, tables: Tables, route: Route):
    visitor = design.world["regions"][route.region]["rare"]
    ids = design.ids | dict(own=design.material_of(route.region_number),
                            rare=design.material_of(visitor // 10))
    factor = design.world["difficulties"][route.difficulty]["gifts"]
    prizes = [read_prize(ids[name], entry, factor) for name, entry in design.world["gift"].items()]
    add_hidden_box(tables, codes.gift_id(route.region_number, route.difficulty_number),
                   "Item_RoadGift", BoxType.Random, prizes)


def _add_group(design: Design, tables: Tables, route: Route, period: str):
    region = design.world["regions"][route.region]
    mix = design.world["difficulties"][route.difficulty][period]
    lines = {int(line): weight for line, weight in region[period].items()}
    for species, weight in (lines | {region["rare"]: mix["rare"]}).items():
        for form, share in zip(codes.FORMS, mix["forms"]):
            if weight * share > 0:
                # Whatever its form, a beaten monster gives the first one: evolving is earned.
                tables.add("MonsterGroup", MonsterGroupID=route.group(period),
                           ItemID=codes.wild_id(species, form),
                           RewardItemID=codes.monster_id(species, 1),
                           AppearWeight=max(1, round(weight * share)))


def _wealth(design: Design, route: Route, rank: int, curve="wealth") -> float:
    """The factor on a run's exp, or with the curve "riches" on its gold."""
    return (on_curve(design.world["ranks"][curve], rank)
            * design.world["difficulties"][route.difficulty]["reward"])


def _add_clear_reward(design: Design, tables: Tables, route: Route, rank: int) -> int:
    reward = codes.clear_reward_id(route.region_number, route.difficulty_number, rank)
    run, wealth, riches = design.world["run"], _wealth(design, route, rank), _wealth(design, route, rank, "riches")
    add_hidden_box(tables, reward, "Item_ClearReward", BoxType.Bundle, [
        Prize(design.ids["Exp"], 1, *(round(exp * wealth) for exp in run["clear_exp"])),
        Prize(design.ids["Gold"], 1, *(round(gold * riches) for gold in run["clear_gold"])),
        Prize(design.ids["Vorna"], 1, *design.world["difficulties"][route.difficulty]["vorna"])])
    return reward


def _wild_level(design: Design, region: str, threat: float) -> int:
    low, high = design.threat_range(region)
    return 1 + round((threat - low) / (high - low) * (MAX_LEVEL - 1))


def _add_map(design: Design, tables: Tables, route: Route, period: str, band, clear_reward: int):
    run, time = design.world["run"], design.world["periods"][period]
    rules = design.world["difficulties"][route.difficulty]
    threat = design.threat(band[0], route.difficulty, period)
    wealth = _wealth(design, route, band[0]) * time["reward"]
    riches = _wealth(design, route, band[0], "riches") * time["reward"]
    chances = time["chances"]
    tables.add(
        "Map", MapID=route.group(period) * 1000 + band[0], Name=f"{period}_{route.region}_01",
        RegionType=route.region_number, Difficulty=route.difficulty_number,
        ReauireMinRank=band[0], ReauireMaxRank=band[1],
        ExploreMin=rules[period]["steps"][0], ExploreMax=rules[period]["steps"][1],
        RequireStamina=route.difficulty_number, ClearRewardItemID=clear_reward,
        EXPChance=round(run["step_exp"] * wealth),
        QuimboChance=chances["egg"], MonsterChance=chances["monster"],
        ItemChance=chances["gift"], GoldChance=chances["gold"],
        QuimboID=codes.wild_egg_id(route.region_number, rules[period]["egg"]),
        MonsterGroupID=route.group(period),
        ExploreItemID=codes.gift_id(route.region_number, route.difficulty_number),
        GetGoldMin=round(run["step_gold"][0] * riches),
        GetGoldMax=round(run["step_gold"][1] * riches),
        WildMonsterMinLevel=_wild_level(design, route.region, threat * (1 - run["threat_spread"])),
        WildMonsterMaxLevel=_wild_level(design, route.region, threat * (1 + run["threat_spread"])),
        AttackDelayMin=rules["speed"][0], AttackDelayMax=rules["speed"][1],
        WildMonsterSkillLevelMin=rules["skill_level"][0],
        WildMonsterSkillLevelMax=rules["skill_level"][1])


def add_world(design: Design, tables: Tables):
    for region_number, region in enumerate(codes.REGIONS, 1):
        _add_eggs(design, tables, region_number, design.world["regions"][region])
        for difficulty_number, difficulty in enumerate(codes.DIFFICULTIES, 1):
            route = Route(region, region_number, difficulty, difficulty_number)
            _add_gift(design, tables, route)
            for period in PERIODS:
                _add_group(design, tables, route, period)
            for band in design.bands(region):
                clear_reward = _add_clear_reward(design, tables, route, band[0])
                for period in PERIODS:
                    _add_map(design, tables, route, period, band, clear_reward)
