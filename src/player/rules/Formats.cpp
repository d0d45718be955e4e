/*
 * Turns numbers, timers and colour codes into what the screens display. The NumberText overloads
 * feed the FormatValue constructors, so FormatText receives finished texts and only has to place
 * them. The remaining functions work on their arguments, except ConverLastTimeText, which also
 * reads the hearts from the user's profile.
 */
#include "player/rules/Formats.h"

#include <fmt/format.h>

#include <cmath>

#include "player/User.h"

namespace ConstUtil {

std::string NumberText(int number) { return std::to_string(number); }

std::string NumberText(float number) { return fmt::format("{:.7g}", number); }

std::string NumberText(double number) { return fmt::format("{:.15g}", number); }

std::string FormatText(std::string_view format, std::initializer_list<FormatValue> values) {
    std::string text;
    while (!format.empty()) {
        const bool braces = format.size() >= 3 && format[0] == '{' && format[2] == '}';
        if (braces && IsIndexOf(values, format[1] - '0')) {
            // The value goes straight to the output and is not scanned again, so a value
            // containing "{1}" appears literally.
            text += values.begin()[format[1] - '0'].text;
            format.remove_prefix(3);
        } else {
            // Only one character moves on, so a placeholder right after a stray brace still
            // counts: "{{0}" with 5 gives "{5".
            text += format.front();
            format.remove_prefix(1);
        }
    }
    return text;
}

std::string GetThousandCommaText(int data) {
    std::string text = std::to_string(data);
    const int firstDigit = data < 0 ? 1 : 0;
    // The bound keeps a comma from following the minus sign: "-123456" is cut at 4, and the next
    // cut, 1, ends the loop.
    for (auto cut = std::ssize(text) - 3; cut > firstDigit; cut -= 3) text.insert(cut, 1, ',');
    return text;
}

std::string ConvertEggTimerText(int second) {
    second = std::max(second, 0);
    // Minutes are not split into hours: 3725 gives "62:05".
    return fmt::format("{:02}:{:02}", second / 60, second % 60);
}

std::string ConverLastTimeText(int lastTime) {
    const UserData& profile = User::instance().mUserData;
    if (profile.Heart == profile.MaxHeart) return "Full";
    if (profile.Heart > profile.MaxHeart) return "+" + std::to_string(profile.Heart - profile.MaxHeart);
    return ConvertEggTimerText(lastTime);
}

int GetRollingCount(float currentValue, float TargetValue, float aniTime) {
    // The step shrinks with the distance: from 0 to 100 with `aniTime` 10 it is 10, then 9 from
    // there.
    const float step = std::max(std::abs(currentValue - TargetValue) / aniTime, 1.0f);
    float next = TargetValue;
    if (currentValue < TargetValue) next = currentValue + step;
    if (currentValue > TargetValue) next = std::max(currentValue - step, 0.0f);
    // Beyond 16 million a small step is lost in a float, and the number would never arrive.
    if (next == currentValue && next != 0) next = TargetValue;
    return Saturate(static_cast<std::int64_t>(next));
}

engine::Color HexToColor(std::string_view hex) {
    std::string digits(hex);
    for (auto at = digits.find("0x"); at != digits.npos; at = digits.find("0x", at)) digits.erase(at, 2);
    std::erase(digits, '#');
    if (digits.size() != 8) digits = digits.substr(0, 6);
    return engine::Color::Parse(digits).value_or(engine::kWhite);
}

}  // namespace ConstUtil
