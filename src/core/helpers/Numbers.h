#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

// Numbers, ratios and times as text. Both of the game's languages group with "," and use "." as the decimal point.
namespace GUtil {

// The limits of a long are <climits>' LONG_MAX, LONG_MIN and ULONG_MAX.
inline constexpr std::uint64_t ULONG_MIN = 0;
inline constexpr int FOR_MAX = 20000;
inline constexpr float TIME_ONE_FRAME = 1.0f / 60;
inline constexpr int TIME_HOUR = 3600;
inline constexpr int TIME_MIN = 60;

std::string GetTimeStringHHMMSS(int time);
std::string GetTimeStringMMSS(int time);
/// "20270303100000".
std::string DateTimeToString(platform::DateTime dateTime);
/// "2027/03/03".
std::string DateTimeToString2(platform::DateTime dateTime);
/// "2027/03/03 10:00:00".
std::string DateTimeToString3(platform::DateTime dateTime);

/// Exactly that many decimals of the value's seven significant digits; halves round away from zero.
std::string FixedText(float value, int decimals);
std::string Money_To_Cent(int nCent100);
std::string NumberToCommaText(std::int64_t value);
/// At most one decimal (F1) or three (F3).
std::string NumberToCommaTextF1(float value);
std::string NumberToTextF1(float value);
std::string NumberToCommaTextF3(float value);
std::string StatToValue(float value);

constexpr bool IsValidNum(int num, int min, int max) { return min <= num && num < max; }
constexpr bool IsValidNum(int num, int max) { return IsValidNum(num, 0, max); }
constexpr bool IsInvalidNum(int nNum, int nMax) { return !IsValidNum(nNum, nMax); }
constexpr int BoolToInt(bool flag) { return flag ? 1 : 0; }

/// 0 when there is no maximum.
float CalcRate(int nCur, int nMax);
int CalcPercent(int nCur, int nMax);
/// From 0 to 1; 1 when there is no maximum.
float CalcRate(float cur, float max);

/// A running level is shown as a rank and a level from 1 to 100.
constexpr int GetShowRank(int level) { return level / 100 + BoolToInt(level % 100 != 0); }
constexpr int GetShowLevel(int level) { return level % 100 == 0 ? 100 : level % 100; }

}  // namespace GUtil
