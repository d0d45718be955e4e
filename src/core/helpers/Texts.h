#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

// Trimming texts and paths. A key that is empty or not in the text leaves the text as it is.
namespace GUtil {

inline constexpr std::string_view KEY_NULL_TEXT = "null";
inline constexpr std::string_view TEXT_WILLGOING = "구현 예정입니다.";
inline constexpr std::string_view CHAR_LF = "\n";
inline constexpr std::string_view CHAR_ANGLE = "°";

/// The text of a value, or of what a pointer or optional holds; `missing` when it holds nothing.
template <class T>
std::string SafeString(const T& obj, std::string_view missing = "") {
    if constexpr (std::is_null_pointer_v<T>) {
        return std::string(missing);
    } else if constexpr (std::is_same_v<T, const char*>) {
        return std::string(obj ? obj : missing);
    } else if constexpr (!std::is_array_v<T> && requires { *obj; }) {
        return obj ? SafeString(*obj) : std::string(missing);
    } else if constexpr (requires { obj.name; }) {
        return obj.name;
    } else {
        return fmt::format("{}", obj);
    }
}

/// What follows the last key.
std::string StringNameOnly(std::string_view text, std::string_view key);
/// What follows the first key.
std::string StringRemoveHead(std::string_view text, std::string_view key);
/// What comes before the last key.
std::string StringRemoveTail(std::string_view text, std::string_view key);
/// The text without a key at its very end.
std::string StringRemoveLastText(std::string_view text, std::string_view key);
std::string StringRemoveLastLF(std::string_view text);
/// The first run of digits.
std::string ExtractionNumberString(std::string_view str);

/// The file's name without its extension.
std::string AssetPathNameOnly(std::string_view path);
/// Turns slashes into backslashes, or the other way round.
std::string PathReverseSlash(std::string path, bool toReverse);
/// Slashes for backslashes, and one for each pair.
std::string PathNormalize(std::string_view path);
/// The path below "Resources/", without its extension.
std::string GetResourcesLoadPath(std::string_view fullPath);
/// The address of the folder of assets.
std::string GetStreamingAssetsPath();
/// The path of a file among the assets.
std::string GetApplicationDataPath(std::string_view filename);

}  // namespace GUtil
