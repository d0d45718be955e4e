/*
 * Gathers milestones and run results during play and prints them as two aligned tables. Runs are
 * pooled by destination and by whether the region was outgrown, and medians and percentages are
 * worked out only when printing, from the raw times and sums kept in each tally.
 */
#include "playtest/autoplay/Report.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ostream>

#include "playtest/Failure.h"

namespace playtest {
namespace {

constexpr std::array kRegionNames{"Grassland", "Beach", "Jungle", "Sky", "Ice", "Volcano"};
constexpr std::array kDifficultyNames{"Easy", "Normal", "Hard"};
/// How many fights of a region and difficulty are listed one by one, as 'W' won, 'L' lost and 'F' fled.
constexpr std::size_t kFightsListed = 8;

double Median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // For an odd count both indexes are the same; for four values they are 1 and 2, so 1, 2, 3, 4
    // gives 2.5.
    return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2;
}

double Percent(long part, long whole) { return whole > 0 ? 100.0 * double(part) / double(whole) : 0.0; }

}  // namespace

// Regions count from 1 and the array from 0; `at` throws for a number outside 1 to 6.
const char* RegionName(int region) { return kRegionNames.at(region - 1); }

int RegionNumber(std::string_view name) {
    const auto found = std::ranges::find(kRegionNames, name);
    if (found == kRegionNames.end()) throw Failure(fmt::format("there is no region {}", name));
    return static_cast<int>(found - kRegionNames.begin()) + 1;
}

void Report::Mark(const std::string& milestone, const When& when) {
    const auto isKnown = [&](const auto& marked) { return marked.first == milestone; };
    if (std::ranges::none_of(mMilestones, isKnown)) mMilestones.emplace_back(milestone, when);
}

void Report::AddRun(Destination destination, bool outgrown, const RunResult& result) {
    // The first run of a kind creates its tally with zero counts. As `outgrown` leads the key, the
    // outgrown tallies are printed last.
    Tally& tally = mTallies[{outgrown, destination}];
    ++tally.runs;
    tally.wins += result.won;
    tally.fightSeconds.insert(tally.fightSeconds.end(), result.fightSeconds.begin(), result.fightSeconds.end());
    // Covers the counts inherited from FightCounts; the tally's own fields are updated by hand
    // around it.
    tally += result;
    // Cutting after each run keeps the earliest fights: "WWWLWW" followed by "LWF" becomes
    // "WWWLWWLW".
    tally.firstFights = (tally.firstFights + result.fights).substr(0, kFightsListed);
}

void Report::Print(std::ostream& output) const {
    for (const auto& [milestone, when] : mMilestones) {
        output << fmt::format("{:<24} {:6.0f} min  day {:3}  team power {:3}  gold {:7}  Vorna {:5}\n", milestone,
                              when.secondsPlayed / 60, when.day, when.teamPower, when.gold, when.vorna);
    }
    for (const auto& [key, tally] : mTallies) {
        const auto& [outgrown, destination] = key;
        // Both percentages share this total, so touches are a part of the player's figure: 60 by
        // the player, 45 of it by touches, and 40 by the team print as 60% and 45%.
        const long damage = tally.playerDamage + tally.teamDamage;
        output << fmt::format(
            "{:<9} {:<6} {:4} runs {:4} won  median fight {:4.1f} s  fights {:4} won {:3} lost, first {:<8}  "
            "fell {:4.2f} a fight, at most {}  player's hits {:3.0f}% (touches {:3.0f}%){}\n",
            RegionName(destination.region), kDifficultyNames.at(destination.difficulty), tally.runs, tally.wins,
            Median(tally.fightSeconds), tally.fightsWon, tally.fightsLost, tally.firstFights,
            tally.fightSeconds.empty() ? 0.0 : double(tally.fallen) / double(tally.fightSeconds.size()),
            tally.mostFallen, Percent(tally.playerDamage, damage), Percent(tally.touchDamage, damage),
            outgrown ? "  (outgrown)" : "");
    }
    output.flush();
}

}  // namespace playtest
