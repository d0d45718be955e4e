#pragma once

#include <vector>

/// Takes sold or fed monsters out of the player's list, and keeps the teams, the walkers and the hub's history on
/// their own monsters.
void RemoveMonsters(std::vector<int> invenIds);
