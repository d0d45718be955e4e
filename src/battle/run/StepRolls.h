#pragma once

#include <array>

#include "battle/run/RunPhases.h"
#include "data/GameEnums.h"
#include "engine/Geometry.h"

struct TData_Map;
struct TData_Monster;

inline constexpr int kMaxWildEggs = 4;

/// What a step costs at the chosen difficulty.
int HeartsPerStep();

/// The kind of step that a roll of 1 to 100 gives; one past all four chances keeps `previous`.
ExploreType PickStepKind(const TData_Map& row, int roll, ExploreType previous);

/// How many wild eggs a roll of 0 to 100 gives, by the percent chances of one to four.
int PickEggCount(const std::array<float, kMaxWildEggs>& chances, int roll);

/// Where the eggs of a clutch stand, and how large each is.
struct Clutch {
    std::array<engine::Vec2, kMaxWildEggs> places;
    engine::Vec2 eggSize;
};
const Clutch& ClutchOf(int eggCount);

/// The kind of hit that a monster defends best against, ties going to the later kind. Auto attack uses just that one.
DamageType BestDefendedKind(const TData_Monster& row);

/// `amount` with a decoration's share on top, cut to a whole number.
constexpr int WithBonus(int amount, float share) {
    return amount + static_cast<int>(share * static_cast<float>(amount));
}
