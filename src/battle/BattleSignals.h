#pragma once

#include "engine/scene/Signal.h"

/// What the world map and the item-get popup announce to the town and the collection.
struct BattleSignals {
    /// The signals of the current world.
    static BattleSignals& current();

    engine::Signal<> clearHubBackdrop;   ///< A message is about to show over the map, which must stay in sight.
    engine::Signal<> worldMapClosed;     ///< The player went back from the map to the town.
    engine::Signal<> hatchRewardClosed;  ///< The player has seen what came out of an egg.
};
