#pragma once

#include <map>

/// The amounts that the end of a run has rolled, by item id.
using ClearReward = std::map<int, int>;

/// Rolls the first six rows of the reward box `boxId` and grants the gold, Vorna and rank exp among them.
ClearReward RollClearReward(int boxId);
/// Grants the currencies and the rank exp of a rolled reward a second time.
void GrantClearRewardAgain(const ClearReward& reward);
