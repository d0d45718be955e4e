/*
 * Serves a team's figures from one table that pairs a Stat with its colour, its sum and its gap
 * text. Both public functions go through Find, so a figure is added by one new row.
 */
#include "collection/team/TeamStats.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "player/ConstUtil.h"
#include "player/User.h"

namespace {

using namespace ConstUtil;

// Turns a function that returns a number into one that returns text. Since Sum is a template
// argument, each instance is a plain function that fits TeamStat::value.
template <auto Sum>
std::string TextOf(int teamNum) {
    return NumberText(Sum(teamNum));
}

struct TeamStat {
    Stat stat;
    const char* colorCode;
    std::string (*value)(int teamNum);
    std::string (*gap)(int candidate, int slot);
};

constexpr std::array<TeamStat, 6> kTeamStats{{
    {Stat::Hp, "773807", TextOf<GetTeamHpValue>, GetTeamHpGapValue},
    {Stat::Touch, "F85B4E", TextOf<GetTeamTouchPowerValue>, GetTeamTouchPowerGapValue},
    {Stat::Slide, "F85B4E", TextOf<GetTeamSwipePowerValue>, GetTeamSwipePowerGapValue},
    {Stat::Shake, "F85B4E", TextOf<GetTeamShakePowerValue>, GetTeamShakePowerGapValue},
    {Stat::Critical, "5b66ff", TextOf<GetTeamCriticalValue>, GetTeamCriticalGapValue},
    {Stat::CriticalDamage, "5b66ff", TextOf<GetTeamCriticalPowerValue>, GetTeamCriticalPowerGapValue},
}};

const TeamStat& Find(Stat stat) {
    const auto found = std::ranges::find(kTeamStats, stat, &TeamStat::stat);
    // MaxHp and the three defences have no row here, so a StatBlock that shows a team must not
    // contain them.
    if (found == kTeamStats.end()) throw std::invalid_argument("a team has no such figure");
    return *found;
}

}  // namespace

std::string TeamStatText(int teamNum, Stat stat) { return Find(stat).value(teamNum); }

std::string TeamStatPreviewText(Stat stat, int candidate, int slot) {
    const TeamStat& figure = Find(stat);
    return fmt::format("[{}]{}[-]{}", figure.colorCode, figure.value(User::instance().GetCurrentTeam()),
                       figure.gap(candidate, slot));
}
