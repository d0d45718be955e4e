#pragma once

#include "playtest/Driver.h"

namespace playtest {

/// Plays at random for so many steps, with pauses and restarts. Throws Failure on a miss, a save that is not sound,
/// or a screen with no way on. The game is running afterwards.
void RunMonkey(Driver& driver, int steps);

}  // namespace playtest
