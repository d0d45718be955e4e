/*
 * Turns rolls and table rows into the outcome of a step: its kind, the number and places of its
 * eggs, and the kind of hit for auto attack. The caller brings the rolls, so equal input gives
 * equal results; only `HeartsPerStep` reads the player's state.
 */
#include "battle/run/StepRolls.h"

#include "data/rows/MonsterRows.h"
#include "data/rows/WorldRows.h"
#include "player/User.h"

int HeartsPerStep() { return User::instance().GetDifficulty() + 1; }

ExploreType PickStepKind(const TData_Map& row, int roll, ExploreType previous) {
    const std::pair<ExploreType, int> chances[] = {{ExploreType::Egg, row.QuimboChance},
                                                   {ExploreType::Monster, row.MonsterChance},
                                                   {ExploreType::GiftBox, row.ItemChance},
                                                   {ExploreType::None, row.GoldChance}};
    int sum = 0;
    for (const auto& [kind, chance] : chances) {
        // The chances are stacked in list order. With 10, 50, 20 and 20, rolls 1 to 9 give an egg,
        // 10 to 59 a monster, 60 to 79 a gift box and 80 to 99 gold, while 100 keeps `previous`.
        sum += chance;
        if (roll < sum) return kind;
    }
    return previous;
}

int PickEggCount(const std::array<float, kMaxWildEggs>& chances, int roll) {
    float sum = 0;
    for (int count = 1; count <= kMaxWildEggs; ++count) {
        sum += chances[count - 1];
        if (static_cast<float>(roll) < sum) return count;
    }
    // With chances that add up to 100, a roll of 100 lands here and gives four eggs. A roll above
    // the sum gives one.
    return static_cast<float>(roll) == sum ? kMaxWildEggs : 1;
}

const Clutch& ClutchOf(int eggCount) {
    static constexpr engine::Vec2 kLarge{368, 456};
    static constexpr engine::Vec2 kSmall{242, 300};
    static constexpr std::array<Clutch, kMaxWildEggs> kClutches{{
        {{{{-40, -290}}}, kLarge},
        {{{{-200, -290}, {120, -290}}}, kSmall},
        {{{{-40, 50}, {-200, -300}, {120, -300}}}, kSmall},
        {{{{-200, 50}, {120, 50}, {-200, -300}, {120, -300}}}, kSmall},
    }};
    return kClutches.at(eggCount - 1);
}

DamageType BestDefendedKind(const TData_Monster& row) {
    // Defences of 5, 5 and 5 give `Shake`, and 7, 7 and 3 give `Slide`.
    if (row.Def_3 >= std::max(row.Def_1, row.Def_2)) return DamageType::Shake;
    return row.Def_1 > row.Def_2 ? DamageType::Touch : DamageType::Slide;
}
