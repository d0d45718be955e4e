#pragma once

#include <vector>

/// What came out of an egg, as the item-get popup lists it.
struct EggReward {
    bool bBundle = false;  ///< Otherwise it is the one draw of a random box.
    std::vector<int> itemIds;
    std::vector<int> counts;
};

/// Counts the egg as hatched, grants what its box holds and saves. The caller has taken the egg away.
EggReward GrantEggReward(int eggId);
