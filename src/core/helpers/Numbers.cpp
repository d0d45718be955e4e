/*
 * Formats numbers, money and times, and works out ratios. A float is first rounded by `FixedText`,
 * then loses its idle zeros in `UpToDecimals`, and gets its commas from `Grouped` last.
 */
#include "core/helpers/Numbers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace GUtil {
namespace {

// Goes left from the point, so the places still to be filled do not shift: "-1234567.5" gets
// commas at 5 and 2 and ends as "-1,234,567.5". Stopping above `firstDigit` keeps "-123" from
// becoming "-,123".
std::string Grouped(std::string number) {
    const int firstDigit = number.starts_with('-');
    const int point = std::min(number.find('.'), number.size());
    for (int at = point - 3; at > firstDigit; at -= 3) number.insert(at, ",");
    return number;
}

// Needs at least one decimal: the point stops the trimming, so "100.0" ends as "100", while a bare
// "100" would shrink to "1".
std::string UpToDecimals(float value, int decimals) {
    std::string text = FixedText(value, decimals);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

std::string GetTimeStringHHMMSS(int time) {
    return fmt::format("{:02}:{}", time / TIME_HOUR, GetTimeStringMMSS(time % TIME_HOUR));
}

// Minutes do not wrap at the hour: 3600 gives "60:00".
std::string GetTimeStringMMSS(int time) { return fmt::format("{:02}:{:02}", time / TIME_MIN, time % TIME_MIN); }

std::string DateTimeToString(platform::DateTime dateTime) {
    std::string text = dateTime.ToString();
    std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
    return text;
}

std::string DateTimeToString2(platform::DateTime dateTime) {
    return fmt::format("{:04}/{:02}/{:02}", dateTime.year(), dateTime.month(), dateTime.day());
}

std::string DateTimeToString3(platform::DateTime dateTime) {
    std::string text = dateTime.ToString();
    std::ranges::replace(text, '-', '/');
    return text;
}

std::string FixedText(float value, int decimals) {
    // Shifting the point in the decimal text keeps 0.35 a half, which its binary value falls short of.
    const double shifted = std::round(std::stod(fmt::format("{:.7g}", value * std::pow(10.0, decimals))));
    // A rounded zero can carry a minus sign; the plain 0 makes -0.04 with one decimal "0.0" and
    // not "-0.0".
    return fmt::format("{:.{}f}", shifted == 0 ? 0 : shifted / std::pow(10.0, decimals), decimals);
}

std::string Money_To_Cent(int nCent100) { return FixedText(nCent100 * 0.01f, 2); }
std::string NumberToCommaText(std::int64_t value) { return Grouped(std::to_string(value)); }
std::string NumberToCommaTextF1(float value) { return Grouped(UpToDecimals(value, 1)); }
std::string NumberToTextF1(float value) { return UpToDecimals(value, 1); }
std::string NumberToCommaTextF3(float value) { return Grouped(UpToDecimals(value, 3)); }
// Rounds down first, so 1234.9 shows as "1,234".
std::string StatToValue(float value) { return NumberToCommaText(std::llround(std::floor(value))); }

float CalcRate(int nCur, int nMax) { return nMax <= 0 ? 0 : float(nCur) / float(nMax); }
// Cuts the fraction off, so 2 of 3 is 66. The integer rate is not clamped, and 150 of 100 gives
// 150.
int CalcPercent(int nCur, int nMax) { return int(CalcRate(nCur, nMax) * 100); }
float CalcRate(float cur, float max) { return max <= 0 ? 1 : std::clamp(cur / max, 0.0f, 1.0f); }

}  // namespace GUtil
