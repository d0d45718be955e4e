#pragma once

#include <ostream>

#include "playtest/Driver.h"

namespace playtest {

/// Plays at random for so many steps, with pauses and restarts. Throws Failure on a miss, a save that is not sound,
/// or a screen with no way on. The game is running afterwards. Ends with a line of what it went through.
void RunMonkey(Driver& driver, int steps, std::ostream& output);

}  // namespace playtest
