#pragma once

#include "collection/ShownReward.h"

/// Counts the egg as hatched, grants what its box holds and saves. The caller has taken the egg away.
ShownReward GrantEggReward(int eggId);
