#pragma once

#include "engine/scene/World.h"

namespace playtest {

/// What the wild monsters of this world's battles have lost, by whose hand: the player's own touches, slides and
/// shakes (and the auto attack, which stands in for them), or the team's attacks and skills. Only the health that a
/// hit took counts, so the blow that ends a fight counts for what was left.
struct DamageLedger {
    long player = 0;
    /// The part of the player's that touches took.
    long touches = 0;
    long team = 0;
    /// The player's hits all land while the run loop takes its turn in a frame, and nothing else does then.
    bool playerStriking = false;
};

/// Has the battle scenes of this world keep the ledger: from the next scene load on, they are built with a run loop
/// and a wild monster that play exactly as the game's own and keep count besides.
void KeepDamageLedger(engine::World& world);

}  // namespace playtest
