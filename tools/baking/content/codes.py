"""The numbers that the tables use for kinds of things, and the scheme of the generated ids."""

from enum import IntEnum

MAX_LEVEL = 30
MAX_SKILL_LEVEL = 5
MAX_RANK = 100
FORMS = (1, 2, 3)
REGIONS = ("Grassland", "Beach", "Jungle", "Sky", "Ice", "Volcano")
DIFFICULTIES = ("Easy", "Normal", "Hard")

Kind = IntEnum("Kind", "Currency Stamina Egg Monster UseItem Material Box Exp Ads Deco "
                       "SlotMonster SlotEgg AutoAttack")
BoxType = IntEnum("BoxType", "Bundle Random")
Category = IntEnum("Category", "Damage Buff DeBuff Friendly Hostile")
Effect = IntEnum("Effect", """
    Attack_Touch Attack_Slide Attack_Shake Attack_All Critical CriticalDamage AttackSpeed
    Defense_Touch Defense_Slide Defense_Shake Defense_All Dodge DamageReduction
    DamageReduction_Percent Manual_Attack_Touch Manual_Attack_Slide Manual_Attack_Shake
    Manual_Attack_All Heal Revival Cure Absorb PreventNextDamage Invincibility Stun Fear
    IncreaseCooldownTime PreventDamage""")
Counter = IntEnum("Counter", """
    Rank Currency Items Eggs Monsters Evolved UseItems Hearts ItemsSpent ToolsUsed Hatched Defeated
    Runs Steps LevelUps TopLevels SkillUps TopSkills Evolutions Transcendences TouchPower SlidePower
    ShakePower Purchases Talks Sold Walkers Points DailyGold DailyEggs DailyMonsters DailyHearts
    DailyLevelUps""")


def monster_id(species: int, form: int) -> int:
    return species * 100 + form


def wild_id(species: int, form: int) -> int:
    return 10000 + monster_id(species, form)


def egg_id(region: int, grade: int) -> int:
    return 200 + region * 10 + grade


def wild_egg_id(region: int, grade: int) -> int:
    return 300 + region * 10 + grade


def hatch_box_id(region: int, grade: int) -> int:
    return 600 + region * 10 + grade


def pool_id(monster_type: int, form: int) -> int:
    """The box that draws evenly from one form of a type's lines."""
    return 700 + monster_type * 10 + form


def gift_id(region: int, difficulty: int) -> int:
    return 900 + region * 10 + difficulty


def clear_reward_id(region: int, difficulty: int, rank: int) -> int:
    return region * 100000 + difficulty * 10000 + rank


def evolution_recipe_id(monster_type: int, form: int) -> int:
    return monster_type * 10 + form


def skill_recipe_id(monster_type: int) -> int:
    return monster_type * 10
