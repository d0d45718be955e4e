"""The player's ranks."""

from baking.content.codes import MAX_RANK
from baking.content.design import Design, on_curve
from baking.content.rows import Tables


def add_ranks(design: Design, tables: Tables):
    ranks = design.world["ranks"]
    for rank in range(1, MAX_RANK + 1):
        reward = next(entry for entry in ranks["rewards"] if rank % entry["every"] == 0)
        tables.add("Player", PlayerRank=rank,
                   PlayerNeedExp=int(round(on_curve(ranks["exp"], rank), -1)),
                   StaminaMax=round(on_curve(ranks["hearts"], rank)),
                   ItemID=design.ids[reward["item"]], ItemAccount=reward["amount"],
                   WalkMax=int(on_curve(ranks["walkers"], rank)))
