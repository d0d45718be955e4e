#pragma once

#include <string>

#include "collection/info/StatBlock.h"

/// A team's figure: its health, one of its three attacks or one of its two critical values.
std::string TeamStatText(int teamNum, Stat stat);

/// The current team's figure in its colour, then its gain or loss if `candidate` stood in `slot`.
std::string TeamStatPreviewText(Stat stat, int candidate, int slot);
