"""The monsters of the book, their wild twins, their levels and their recipes."""

import math

from baking.content import codes, skills
from baking.content.codes import MAX_LEVEL, Kind
from baking.content.design import Design, blend
from baking.content.rows import Tables

STYLES = ("touch", "slide", "shake")
STYLE_CHANCES = ("TouchAttackChance", "SlideAttackChance", "ShakeAttackChance")
CRITICAL_DAMAGE = 0.3
INFO_SIZE = 1.0


def _stat(column: str, ends, factor: float) -> dict:
    low, high = (end * factor for end in ends)
    return {column: round(low), f"{column}PerLevel": (high - low) / (MAX_LEVEL - 1)}


def _stats(design: Design, line: dict, power, hp: float, attack: float) -> dict:
    """HP, attacks, defences and critical hits, for the given power at levels 1 and 30."""
    body, role = design.monsters["body"], design.monsters["roles"][line["role"]]
    own = STYLES.index(line["style"])
    columns = _stat("Hp", power, hp * role["hp"])
    for style, chance in enumerate(STYLE_CHANCES):
        share = 1 if style == own else body["other_styles"]
        guard = body["defence"][("own", "next", "last")[(style - own) % len(STYLES)]]
        columns |= _stat(f"Atk_{style + 1}", power, attack * role["attack"] * share)
        columns |= _stat(f"Def_{style + 1}", power, guard * role["defence"])
        percent = body["own_style_percent"]
        columns[chance] = percent if style == own else (100 - percent) // 2
    return columns | dict(
        CriChance=role["critical"], CriChancePerLevel=body["critical_per_level"],
        CriDamage=CRITICAL_DAMAGE, CriDamagePerLevel=body["critical_damage_per_level"],
        BaseAttackSpeed=role["speed"], BaseDodgeRate=role.get("dodge", 0.0),
        BaseReduceDamageRate=role.get("toughness", 0.0))


def _identity(species: int, form: int) -> dict:
    """What a form and its wild twin share."""
    monster = codes.monster_id(species, form)
    return dict(Name=f"Monster_{monster}", Description=f"Monster_{monster}_Story",
                MonsterType=species // 10, Species=species, EvolutionPhase=form - 1,
                SkillID=monster, Sprite=f"Mon_{monster}", SkeletonName=f"Mon_{monster}",
                SkeletonSkinName=1, Direction=-1, HasAnimation=1, MonsterSize=INFO_SIZE)


def _tame(design: Design, species: int, form: int) -> dict:
    line, shape = design.lines[species], design.monsters["forms"][form - 1]
    power = [end * design.types[species // 10]["power"] for end in shape["power"]]
    recipe = codes.evolution_recipe_id(species // 10, form) if "evolve" in shape else 0
    return dict(ItemID=codes.monster_id(species, form), **_identity(species, form), CraftID=recipe,
                **_stats(design, line, power, design.monsters["body"]["hp"], 1),
                BaseAbsorbRate=design.monsters["roles"][line["role"]]["absorb"])


def _wild(design: Design, species: int, form: int) -> dict:
    wild, home = design.monsters["wild"], design.home_of(species)
    power = [end * wild["by_form"][form - 1] for end in design.threat_range(home)]
    # A skill's numbers do not grow with the level, so they are fitted to a middling one.
    skill_damage = wild["skill_damage"] * wild["attack"] * math.sqrt(power[0] * power[1])
    is_rare = design.world["regions"][home]["rare"] == species
    return dict(ItemID=codes.wild_id(species, form), **_identity(species, form), IsWild=1,
                **_stats(design, design.lines[species], power, wild["hp"], wild["attack"]),
                RageOnChance=wild["rage_chance"][form - 1],
                RunawayChance=wild["rare_runaway_chance" if is_rare else "runaway_chance"],
                SkillChance=wild["skill_percent"],
                WildMonSkillDmgPercent=skill_damage / skills.total_damage(design, species, form))


def _add_levels(design: Design, tables: Tables, monster: int, shape: dict, worth: float):
    growth = design.monsters["growth"]
    steps = MAX_LEVEL - 1
    shares = [blend((1, growth["last_level_cost"]), level, steps) for level in range(1, MAX_LEVEL)]
    needs = [round(shape["exp"] * share / sum(shares)) for share in shares]
    for level in range(1, MAX_LEVEL + 1):
        gathered = sum(needs[:level - 1])
        # The top level repeats the last need, because the screens divide by it.
        tables.add("MonsterLevel", ItemID=monster, MonsterLevel=level,
                   RequireExp=needs[min(level, steps) - 1], TotalRequireEXP=sum(needs[:level]),
                   SupplyExp=round(shape["food"] * worth + gathered * growth["exp_refund"]),
                   LevelUpCost=round(shape["feed_cost"] * worth * blend((1, 4), level, MAX_LEVEL)))


def _add_monster(design: Design, tables: Tables, row: dict):
    monster, shape = row["ItemID"], design.monsters["forms"][row["EvolutionPhase"]]
    worth = design.types[row["MonsterType"]]["worth"]
    tables.add("Monster", **row)
    tables.add_item(monster, Kind.Monster, row["Name"], row["Sprite"], row["Description"],
                    round(shape["price"] * worth))
    tables.add("MonsterTranscendence", ItemID=monster, TranscendenceValue=shape["transcendence"])
    _add_levels(design, tables, monster, shape, worth)


def _add_recipe(design: Design, tables: Tables, recipe: int, monster_type: int, needs: dict):
    is_evolution = recipe != codes.skill_recipe_id(monster_type)
    tables.add("CraftRecipe", CraftID=recipe, CraftRecipeType=int(is_evolution), Cost=needs["gold"])
    for name, amount in needs.items():
        if name != "gold":
            item = design.material_of(monster_type) if name == "own" else design.ids[name]
            tables.add("CraftMaterial", CraftID=recipe, RequireItemID=item, Amount=amount)


def add_monsters(design: Design, tables: Tables):
    # The book reads its entries by position, so the wild rows come after all others.
    for make_row in (_tame, _wild):
        for species in design.lines:
            for form in codes.FORMS:
                _add_monster(design, tables, make_row(design, species, form))
    for kind in design.types:
        _add_recipe(design, tables, codes.skill_recipe_id(kind), kind,
                    design.monsters["growth"]["skill_up"])
        for form, shape in enumerate(design.monsters["forms"], 1):
            if "evolve" in shape:
                _add_recipe(design, tables, codes.evolution_recipe_id(kind, form), kind,
                            shape["evolve"])
