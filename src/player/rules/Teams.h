#pragma once

#include <string>

// Sums over a team. A team number outside 0 to 2 is a team without members.
namespace ConstUtil {

/// The monster index in a slot of the current team, or -1.
int GetTeamInvenId(int teamInvenNum);
int GetTeamAllyCount();

// The members' sum over five: at least 1, or 0 without members. Each call raises the best-power counter of its kind.
int GetTeamTouchPowerValue(int teamNum);
int GetTeamSwipePowerValue(int teamNum);
int GetTeamShakePowerValue(int teamNum);
// The same for the current team.
int GetUserTouchPower();
int GetUserSwipePower();
int GetUserShakePower();

/// The members' current hit points.
int GetTeamHpValue(int teamNum);
// Percentages, cut to two decimals.
double GetTeamCriticalValue(int teamNum);
double GetTeamCriticalPowerValue(int teamNum);

// What putting the monster `changeInvenId` (or -1, nobody) into `slot` of the current team would change:
// "[3CC008] +12", "[FF0000] -3" or "".
std::string GetTeamHpGapValue(int changeInvenId, int slot);
std::string GetTeamTouchPowerGapValue(int changeInvenId, int slot);
std::string GetTeamSwipePowerGapValue(int changeInvenId, int slot);
std::string GetTeamShakePowerGapValue(int changeInvenId, int slot);
std::string GetTeamCriticalGapValue(int changeInvenId, int slot);
std::string GetTeamCriticalPowerGapValue(int changeInvenId, int slot);

}  // namespace ConstUtil
