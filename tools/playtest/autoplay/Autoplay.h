#pragma once

#include <iosfwd>

#include "playtest/Driver.h"

namespace playtest {

/// Plays from whatever is on screen until the player has that rank, and prints a report; it ends in the town.
///
/// It plays 45 minutes a day, or until the hearts are gone, and never watches an ad. It reads the game's state to
/// decide, but acts only by taps, slides, shakes and the back key.
void RunAutoplay(Driver& driver, int rank, std::ostream& output);

}  // namespace playtest
