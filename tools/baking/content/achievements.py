"""The diary's achievements and their phases."""

from baking.content.codes import Counter
from baking.content.design import Design
from baking.content.rows import Tables

ONCE, DAILY = 1, 2


def add_achievements(design: Design, tables: Tables):
    entries = design.achievements["achievements"]
    for number, (name, entry) in enumerate(entries.items(), 1):
        counter = Counter[entry["counter"]]
        tables.add("Achievement", AchievementID=number, Name=f"Diary_{name}",
                   AchievementType=counter,
                   AchievementResetType=DAILY if counter >= Counter.DailyGold else ONCE,
                   Parameter_1=entry.get("of", 0), Descriptions=f"Diary_{name}_Desc")
        prizes = design.achievements["prizes"][entry["prizes"]]
        for phase, goal in enumerate(entry["goals"], 1):
            item, amount = prizes[min(phase, len(prizes)) - 1]
            tables.add("AchievementPhase", AchievementID=number, Index=phase, ObjectiveValue=goal,
                       RewardItemID=design.ids[item], RewardAmount=amount, AchievementPoint=1)
