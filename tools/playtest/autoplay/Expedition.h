#pragma once

#include <vector>

#include "playtest/autoplay/Hands.h"

namespace playtest {

/// Where a run goes: a region from 1 and a difficulty from 0.
struct Destination {
    int region = 1;
    int difficulty = 0;

    auto operator<=>(const Destination&) const = default;
};

/// How a run went.
struct RunResult {
    bool won = false;
    std::vector<double> fightSeconds;
};

/// Goes from the town through the world map to the start of a run.
void SetOut(Hands& hands, Destination destination);

/// Plays the run that is on screen until it is won or lost, and takes the way home.
RunResult PlayRun(Hands& hands);

}  // namespace playtest
