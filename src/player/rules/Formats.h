#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Color.h"

// Numbers, timers and colours as the screens show them.
namespace ConstUtil {

/// A number in its plain form: 10, 12.5, never 10.0 or 0.30000001.
std::string NumberText(int number);
std::string NumberText(float number);
std::string NumberText(double number);

/// A value for a placeholder: a text, or a number in its plain form.
struct FormatValue {
    FormatValue(const char* value) : text(value) {}
    FormatValue(std::string value) : text(std::move(value)) {}
    FormatValue(int number) : text(NumberText(number)) {}
    FormatValue(float number) : text(NumberText(number)) {}
    FormatValue(double number) : text(NumberText(number)) {}

    std::string text;
};

/// Fills "{0}" to "{9}"; any other brace, and a placeholder without a value, stays as it is.
std::string FormatText(std::string_view format, std::initializer_list<FormatValue> values);

/// "1,234,567".
std::string GetThousandCommaText(int data);
/// "04:59".
std::string ConvertEggTimerText(int second);
/// The heart line of the top bar: "Full", "+3", or the time to the next heart.
std::string ConverLastTimeText(int lastTime);
/// The next value of a number that rolls toward its target by one part in `aniTime` a frame, and at least by 1.
int GetRollingCount(float currentValue, float TargetValue, float aniTime);
/// From six or eight hexadecimal digits, with or without "#" or "0x"; white for any other text.
engine::Color HexToColor(std::string_view hex);

}  // namespace ConstUtil
