#pragma once

#include <iosfwd>

#include "playtest/Driver.h"
#include "playtest/autoplay/Report.h"

namespace playtest {

/// Plays from whatever is on screen until the player has that rank, and prints a report; it ends in the town, with
/// the chores done.
///
/// It plays 45 minutes a day, or until the hearts are gone, and never watches an ad. It reads the game's state to
/// decide, but acts only by taps, slides, shakes and the back key. It goes no further than the region `furthest`,
/// from 1, which is how a region is measured at the ranks after the next one opens, and no harder than `hardest`,
/// from 0.
void RunAutoplay(Driver& driver, int rank, std::ostream& output, int furthest = kLastRegion,
                 Fighting fighting = Fighting::Briskly, int hardest = kHardest);

}  // namespace playtest
