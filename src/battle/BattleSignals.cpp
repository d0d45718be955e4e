/*
 * Fetches the signal set from a slot of the current world.
 */
#include "battle/BattleSignals.h"

#include "engine/scene/World.h"

BattleSignals& BattleSignals::current() { return engine::World::current().Slot<BattleSignals>(); }
