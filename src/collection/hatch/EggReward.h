#pragma once

#include <vector>

/// What came out of an egg, as the item-get popup lists it.
struct EggReward {
    /// Whether it is the one draw of a random box, and not the list of a bundle.
    bool IsSingle() const { return !bBundle && !itemIds.empty(); }

    bool bBundle = false;
    std::vector<int> itemIds;
    std::vector<int> counts;
};

/// Counts the egg as hatched, grants what its box holds and saves. The caller has taken the egg away.
EggReward GrantEggReward(int eggId);
