/*
 * Turns numbers, vectors, lists and rectangles into text and back. Reading takes two steps:
 * ParseEach cuts a text at its separator, and Parse reads each piece, giving 0 for one that is not
 * wholly a number. The vector and rectangle readers then look only at how many pieces there were,
 * and fall back to a default when the count is wrong. Nothing is kept between calls.
 */
#include "core/helpers/ValueTexts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>

#include "core/helpers/Numbers.h"

namespace GUtil {
namespace {

template <class Number>
Number Parse(std::string_view text) {
    // std::from_chars accepts neither leading blanks nor a plus sign, so both go first: " +7 "
    // becomes "7 " here and "7" in the next step. For a text of blanks alone the search gives
    // npos, which std::min brings down to the length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\r\n+"), text.size()));
    text = text.substr(0, text.find_last_not_of(" \t\r\n") + 1);
    Number number = 0;
    // The number counts only if it reaches the end of the text, so "12a" gives 0, and so does
    // "1.5" read as an int. A value out of range leaves `number` at its initial 0.
    return std::from_chars(text.begin(), text.end(), number).ptr == text.end() ? number : 0;
}

template <class Value>
std::vector<Value> ParseEach(std::string_view text, char separator, Value (*parse)(std::string_view)) {
    std::vector<Value> values;
    // The last piece is the one with no separator after it. Empty pieces are parsed too: "1,,2"
    // gives 1, 0, 2, and an empty text gives a single 0, which is why the list readers test for it
    // beforehand.
    for (std::size_t start = 0, end = 0; end != text.npos; start = end + 1) {
        end = text.find(separator, start);
        values.push_back(parse(text.substr(start, end - start)));
    }
    return values;
}

std::vector<float> ParseVector(std::string text) {
    std::erase_if(text, [](char c) { return c == '(' || c == ')'; });
    // One comma anywhere makes the comma the separator; "|" counts only in a text without commas.
    return ParseEach(text, text.find(',') != text.npos ? ',' : '|', StringToFloat);
}

std::string Joined(Vector3 v, int decimals, std::string_view separator = ", ") {
    const std::array texts{FixedText(v.x, decimals), FixedText(v.y, decimals), FixedText(v.z, decimals)};
    return fmt::format("{}", fmt::join(texts, separator));
}

}  // namespace

int StringToInt(std::string_view txt) { return Parse<int>(txt); }
std::int64_t StringToLong(std::string_view txt) { return Parse<std::int64_t>(txt); }
float StringToFloat(std::string_view txt) { return Parse<float>(txt); }
double StringToDouble(std::string_view txt) { return Parse<double>(txt); }

std::string GetVec3StrInt(Vector3 p) { return Joined(p, 0, ","); }
std::string GetVec3StrFloat(Vector3 v) { return fmt::format("{}, {}, {}", v.x, v.y, v.z); }
std::string GetVec3StrF1(Vector3 v) { return Joined(v, 1); }
std::string GetVec3StrF2(Vector3 v) { return Joined(v, 2); }
std::string GetVec3Str(Vector3 v) { return Joined(v, 3); }

engine::Vec2 StringToVector2(std::string_view txt) {
    const auto parts = ParseVector(std::string(txt));
    return parts.size() == 2 ? engine::Vec2{parts[0], parts[1]} : engine::Vec2{};
}

Vector3 StringToVector3(std::string_view txt) {
    const auto parts = ParseVector(std::string(txt));
    return parts.size() == 3 ? Vector3{parts[0], parts[1], parts[2]} : Vector3{};
}

Quaternion StringToQuaternion(std::string_view txt) {
    // Brackets are not removed here as they are for vectors, so a piece such as "1)" reads as 0.
    const auto parts = ParseEach(txt, ',', StringToFloat);
    return parts.size() == 4 ? Quaternion{parts[0], parts[1], parts[2], parts[3]} : Quaternion{};
}

std::string ListToString(std::span<const int> list) { return fmt::format("{}", fmt::join(list, ",")); }

std::optional<std::vector<int>> StringToList(std::string_view txt) {
    if (txt.empty()) return std::nullopt;
    return ParseEach(txt, ',', StringToInt);
}

std::string Vector3ListToString(std::span<const Vector3> posList) {
    std::string text;
    for (const Vector3& position : posList) text += (text.empty() ? "" : "|") + GetVec3StrF1(position);
    return text;
}

std::optional<std::vector<Vector3>> StringToVector3List(std::string_view txt) {
    if (txt.empty()) return std::nullopt;
    // Since "|" parts the vectors here, the numbers inside each one need commas. A piece with
    // other than three numbers becomes a zero vector and keeps its place in the list.
    return ParseEach(txt, '|', StringToVector3);
}

std::string Format_RectToString(const engine::Rect& v) {
    // The casts cut towards zero, so 1.9 is written as 1 and -1.9 as -1.
    return ListToString(std::array{int(v.min.x), int(v.min.y), int(v.size().x), int(v.size().y)});
}

bool Format_RectFromString(engine::Rect& v, std::string_view str) {
    v = {{0, 0}, {100, 100}};
    const auto parts = ParseEach(str, ',', StringToInt);
    // Only the count decides: four pieces that are not numbers still give true, with zeros.
    if (parts.size() != 4) return false;
    v.min = engine::Vec2(parts[0], parts[1]);
    // The text holds a size, not a far corner: "10,20,30,40" gives min (10, 20) and max (40, 60).
    v.max = v.min + engine::Vec2(parts[2], parts[3]);
    return true;
}

}  // namespace GUtil
