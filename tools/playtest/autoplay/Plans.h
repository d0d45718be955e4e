#pragma once

#include <optional>
#include <vector>

#include "playtest/autoplay/Expedition.h"

// What the automatic player makes of the save. Monsters are indexes into the player's list.
namespace playtest {

/// The members of the current team.
std::vector<int> Members();
/// The monsters that are in no team and not out walking.
std::vector<int> Spares();
/// The members' mean attack over the three kinds.
int TeamPower();
/// Whether a spare would fill an empty slot or beat a member.
bool CanImproveTeam();

/// A level-up: who is fed, and with whom.
struct Meal {
    int eater = 0;
    std::vector<int> food;
};
/// The least grown member gets the spares that it has room for and that the gold covers.
std::optional<Meal> PlanMeal();

/// An evolution, with the goods to buy first: an entry for each purchase.
struct Evolution {
    int member = 0;
    std::vector<int> goods;
};
std::optional<Evolution> PlanEvolution();

/// The highest region that is open.
int NewestRegion();
/// The newest region up to `furthest`, or with `mayGather` one whose material an evolution waits for; and as hard as
/// the team can bear, which is less after `defeats` lost runs in a row, and no harder than `hardest`.
Destination PlanRun(bool mayGather, int defeats, int furthest, int hardest);

}  // namespace playtest
