"""Skills: every form has its own rows, so that its line's skill grows as it evolves."""

from baking.content import codes
from baking.content.codes import MAX_SKILL_LEVEL, Category, Effect
from baking.content.design import Design, blend
from baking.content.rows import Tables


def _numbers(effect: dict, power: float, level: int) -> tuple[float, float]:
    """An effect's value and its seconds at a skill level."""
    def at_level(name: str) -> float:
        return blend(effect.get(name, (0, 0)), level, MAX_SKILL_LEVEL)

    value = round(at_level("power") * power) if "power" in effect else round(at_level("amount"), 2)
    return value, round(at_level("seconds"), 1)


def total_damage(design: Design, species: int, form: int) -> float:
    """What a form's skill deals at level 1; the form's skill power when it deals nothing."""
    power = design.skill_power(species, form)
    effects = [design.effects[name] for name in design.lines[species]["skill"]]
    return sum(_numbers(effect, power, 1)[0] * effect["hits"]
               * (3 if effect["type"] == "Attack_All" else 1)
               for effect in effects if "hits" in effect) or power


def _add_effect(tables: Tables, number: int, effect: dict, value: float, seconds: float):
    key = f"Effect_{number}"
    tables.add("Abnormal", AbnormalID=number, Name=key,
               AbnormalCategoryID=Category[effect["category"]], AbnormalType=Effect[effect["type"]],
               Parameter_1=effect.get("targets", 0), Parameter_2=value,
               Parameter_3=effect.get("hits", seconds))
    words = dict(value=f"{value:g}", percent=round(value * 100), seconds=f"{seconds:g}",
                 hits=effect.get("hits"))
    tables.add("Locale", Key=key, Text_ko=effect["ko"].format(**words),
               Text_en=effect["en"].format(**words))


def add_skills(design: Design, tables: Tables):
    numbered: dict[tuple, int] = {}

    def effect_id(name: str, power: float, level: int) -> int:
        numbers = _numbers(design.effects[name], power, level)
        if (name, numbers) not in numbered:
            numbered[name, numbers] = len(numbered) + 1
            _add_effect(tables, len(numbered), design.effects[name], *numbers)
        return numbered[name, numbers]

    for species, line in design.lines.items():
        for form in codes.FORMS:
            skill, power = codes.monster_id(species, form), design.skill_power(species, form)
            tables.add("MonsterSkill", SkillID=skill, Name=f"Skill_{species}",
                       CraftID=codes.skill_recipe_id(species // 10),
                       SimpleDescription=f"Skill_{species}_Desc")
            for level in range(1, MAX_SKILL_LEVEL + 1):
                group = skill * 10 + level
                tables.add("MonsterSkillLevel", SkillID=skill, SkillLevel=level,
                           AbnormalGroupID=group)
                for name in line["skill"]:
                    tables.add("AbnormalGroup", AbnormalGroupID=group,
                               AbnormalID=effect_id(name, power, level))
