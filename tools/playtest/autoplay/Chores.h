#pragma once

#include "playtest/autoplay/Hands.h"

namespace playtest {

/// Gets to the town with nothing open, from any screen: the consent, the title, the prologue, a run or a popup.
void GoHome(Hands& hands);

/// Everything between two runs: hatching, the team, feeding, evolving, selling and healing. It ends at home.
void DoChores(Hands& hands);

}  // namespace playtest
