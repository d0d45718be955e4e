#pragma once

#include <iosfwd>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/autoplay/Expedition.h"

namespace playtest {

/// What a designer wants to know of a stretch of play: when things first happened, and how the runs went.
class Report {
public:
    /// A moment of the stretch.
    struct When {
        double secondsPlayed = 0;
        int day = 1;
        int teamPower = 0;
        int gold = 0;
        int vorna = 0;
    };

    /// Only the first time counts.
    void Mark(const std::string& milestone, const When& when);
    /// A run in a region that the player has outgrown is kept apart, as it says nothing of the balance.
    void AddRun(Destination destination, bool outgrown, const RunResult& result);
    void Print(std::ostream& output) const;

private:
    struct Tally : FightCounts {
        int runs = 0;
        int wins = 0;
        std::vector<double> fightSeconds;
        std::string firstFights;
    };

    std::vector<std::pair<std::string, When>> mMilestones;
    std::map<std::pair<bool, Destination>, Tally> mTallies;
};

inline constexpr int kLastRegion = 6;
inline constexpr int kHardest = 2;

/// "Grassland" for 1.
const char* RegionName(int region);
/// 1 for "Grassland".
int RegionNumber(std::string_view name);

}  // namespace playtest
