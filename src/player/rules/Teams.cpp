/*
 * Works out what a team is worth and what replacing one member would change. Team fetches a copy
 * of a team, MembersOf turns its slots into monster pointers, and Sum, Power and Percentage reduce
 * those to one number. The gap functions compare the current team with MembersAfterChange, a copy
 * with one slot replaced, and GapText writes the difference, so the player's teams stay as they
 * are. The power readers do have a side effect: through RecordedPower they raise counters in
 * mAchieveData.
 */
#include "player/rules/Teams.h"

#include <cmath>

#include "player/User.h"
#include "player/rules/Formats.h"

namespace ConstUtil {
namespace {

using Members = std::vector<const Monster_InvenData*>;
using Stat = int Monster_InvenData::*;
using Fraction = float Monster_InvenData::*;

int CurrentTeam() { return User::instance().GetCurrentTeam(); }

// Returns a copy, which lets MembersAfterChange edit it without touching the player's team.
TeamData Team(int teamNum) {
    const auto& teams = User::instance().mTeamList;
    return IsIndexOf(teams, teamNum) ? teams[teamNum] : TeamData{};
}

// Empty slots and indexes past the list fail the range check and are left out, so the result can
// be shorter than the team. The pointers lead into the player's list and must not outlive a change
// to it.
Members MembersOf(const TeamData& team) {
    const auto& monsters = User::instance().mMonsterInvenList;
    Members members;
    for (const int index : team.equipList) {
        if (IsIndexOf(monsters, index)) members.push_back(&monsters[index]);
    }
    return members;
}

Members MembersAfterChange(int changeInvenId, int slot) {
    TeamData team = Team(CurrentTeam());
    // A slot outside the team leaves the copy unchanged.
    if (IsIndexOf(team.equipList, slot)) team.equipList[slot] = changeInvenId;
    return MembersOf(team);
}

// `stat` is a pointer to a member, so this one loop serves hit points and all three powers.
int Sum(const Members& members, Stat stat) {
    int sum = 0;
    for (const Monster_InvenData* member : members) sum = SaturatingAdd(sum, member->*stat);
    return sum;
}

/// Empty slots count too, so that a fuller team hits harder.
int Power(const Members& members, Stat stat) {
    // Integer division drops the rest: members with 10, 8 and 5 sum to 23 and give 4. A sum of 3
    // gives 0, which the next line lifts to 1.
    const int power = Sum(members, stat) / kTeamSize;
    return power == 0 ? 1 : power;
}

int RecordedPower(const Members& members, Stat stat, Counter& best) {
    // Must come before Power, which would answer 1 for nobody. The counter stays untouched as
    // well.
    if (members.empty()) return 0;
    const int power = Power(members, stat);
    best.RaiseTo(power);
    return power;
}

double Percentage(const Members& members, Fraction fraction) {
    float sum = 0;
    for (const Monster_InvenData* member : members) sum += member->*fraction;
    const float average = sum / kTeamSize;
    // Cuts rather than rounds: an average of 0.12345 becomes 1234.5, then 1234, and ends as 12.34.
    return std::trunc(static_cast<double>(average) * 100 * 100) / 100;
}

/// The sign and colour of a change, followed by `size`.
std::string GapText(double current, double changed, double size) {
    // The sign comes from this comparison, so `size` has to arrive without one; both callers pass
    // an absolute value. From 40 to 52 the text is "[3CC008] +12".
    if (changed == current) return "";
    return (changed > current ? "[3CC008] +" : "[FF0000] -") + NumberText(size);
}

std::string WholeGap(double current, double changed) { return GapText(current, changed, std::abs(changed - current)); }

std::string PercentageGap(int changeInvenId, int slot, Fraction fraction) {
    const Members members = MembersAfterChange(changeInvenId, slot);
    // No text if the change would leave nobody in the team, or if the current team number is not
    // in the list.
    if (members.empty() || !IsIndexOf(User::instance().mTeamList, CurrentTeam())) return "";
    const double current = Percentage(MembersOf(Team(CurrentTeam())), fraction);
    const double changed = Percentage(members, fraction);
    // Subtracting two doubles can bring back stray digits, so the difference is cut to two
    // decimals again.
    return GapText(current, changed, std::trunc(std::abs(changed - current) * 100) / 100);
}

}  // namespace

int GetTeamInvenId(int teamInvenNum) {
    const TeamData team = Team(CurrentTeam());
    return IsIndexOf(team.equipList, teamInvenNum) ? team.equipList[teamInvenNum] : kEmptySlot;
}

int GetTeamAllyCount() { return static_cast<int>(MembersOf(Team(CurrentTeam())).size()); }

int GetTeamTouchPowerValue(int teamNum) {
    return RecordedPower(MembersOf(Team(teamNum)), &Monster_InvenData::TouchPower,
                         User::instance().mAchieveData.manualAttack_TouchData);
}

int GetTeamSwipePowerValue(int teamNum) {
    return RecordedPower(MembersOf(Team(teamNum)), &Monster_InvenData::SwipePower,
                         User::instance().mAchieveData.manualAttack_SlideData);
}

int GetTeamShakePowerValue(int teamNum) {
    const Members members = MembersOf(Team(teamNum));
    // A sum below the number of members ends here with 1 and does not reach the counter: powers 1,
    // 1 and 0 sum to 2 for three members. Without members 0 < 0 is false, and RecordedPower
    // answers 0.
    if (Sum(members, &Monster_InvenData::ShakePower) < std::ssize(members)) return 1;
    return RecordedPower(members, &Monster_InvenData::ShakePower, User::instance().mAchieveData.manualAttack_ShakeData);
}

int GetUserTouchPower() { return GetTeamTouchPowerValue(CurrentTeam()); }
int GetUserSwipePower() { return GetTeamSwipePowerValue(CurrentTeam()); }
int GetUserShakePower() { return GetTeamShakePowerValue(CurrentTeam()); }

// A plain total, not divided by the team size as the powers are.
int GetTeamHpValue(int teamNum) { return Sum(MembersOf(Team(teamNum)), &Monster_InvenData::Hp); }

double GetTeamCriticalValue(int teamNum) { return Percentage(MembersOf(Team(teamNum)), &Monster_InvenData::CriChance); }

double GetTeamCriticalPowerValue(int teamNum) {
    return Percentage(MembersOf(Team(teamNum)), &Monster_InvenData::CriDamage);
}

std::string GetTeamHpGapValue(int changeInvenId, int slot) {
    return WholeGap(GetTeamHpValue(CurrentTeam()),
                    Sum(MembersAfterChange(changeInvenId, slot), &Monster_InvenData::Hp));
}

std::string GetTeamTouchPowerGapValue(int changeInvenId, int slot) {
    // The current side goes through GetUserTouchPower and can raise the best-power counter. The
    // changed side calls Power directly, so a team that is only being tried out is not recorded.
    // The swipe and shake gaps below work the same way.
    return WholeGap(GetUserTouchPower(),
                    Power(MembersAfterChange(changeInvenId, slot), &Monster_InvenData::TouchPower));
}

std::string GetTeamSwipePowerGapValue(int changeInvenId, int slot) {
    return WholeGap(GetUserSwipePower(),
                    Power(MembersAfterChange(changeInvenId, slot), &Monster_InvenData::SwipePower));
}

std::string GetTeamShakePowerGapValue(int changeInvenId, int slot) {
    return WholeGap(GetUserShakePower(),
                    Power(MembersAfterChange(changeInvenId, slot), &Monster_InvenData::ShakePower));
}

std::string GetTeamCriticalGapValue(int changeInvenId, int slot) {
    return PercentageGap(changeInvenId, slot, &Monster_InvenData::CriChance);
}

std::string GetTeamCriticalPowerGapValue(int changeInvenId, int slot) {
    return PercentageGap(changeInvenId, slot, &Monster_InvenData::CriDamage);
}

}  // namespace ConstUtil
