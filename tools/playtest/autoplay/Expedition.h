#pragma once

#include <string>
#include <vector>

#include "playtest/autoplay/Hands.h"

namespace playtest {

/// Where a run goes: a region from 1 and a difficulty from 0.
struct Destination {
    int region = 1;
    int difficulty = 0;

    auto operator<=>(const Destination&) const = default;
};

/// How the player fights a wild monster.
enum class Fighting {
    /// Four moves a second, each the kind of hit that the monster's defences stop least, or a skill.
    Briskly,
    /// Four touches, one slide and one shake a second, the skills as they come ready: what a player keeps up.
    AtAPlayersPace,
};

/// How the fights of one or more runs went.
struct FightCounts {
    /// The wild monsters beaten, and the fights in which the team fell; one that flees is neither.
    int fightsWon = 0;
    int fightsLost = 0;
    /// The members who fell in fights, and the most in one.
    int fallen = 0;
    int mostFallen = 0;
    /// The health that the wild monsters lost to the player's own hits, and to the team's.
    long playerDamage = 0;
    long touchDamage = 0;
    long teamDamage = 0;

    FightCounts& operator+=(const FightCounts& more);
};

/// How a run went.
struct RunResult : FightCounts {
    bool won = false;
    std::vector<double> fightSeconds;
    /// The fights in order: 'W' won, 'L' lost, 'F' fled.
    std::string fights;
};

/// Goes from the town through the world map to the start of a run.
void SetOut(Hands& hands, Destination destination);

/// Plays the run that is on screen until it is won or lost, and takes the way home.
RunResult PlayRun(Hands& hands, Fighting fighting = Fighting::Briskly);

}  // namespace playtest
