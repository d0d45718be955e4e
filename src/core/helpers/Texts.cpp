/*
 * Cuts texts at a key and tidies paths. `After` and `StringRemoveTail` do the cutting, and the
 * path functions chain them with `PathNormalize`.
 */
#include "core/helpers/Texts.h"

#include <algorithm>

#include "platform/Files.h"

namespace GUtil {
namespace {

std::string After(std::string_view text, std::string_view key, std::size_t at) {
    // An empty key needs its own test: `rfind` finds it at the very end, which would leave
    // nothing.
    return std::string(key.empty() || at == text.npos ? text : text.substr(at + key.size()));
}

}  // namespace

std::string StringNameOnly(std::string_view text, std::string_view key) { return After(text, key, text.rfind(key)); }
std::string StringRemoveHead(std::string_view text, std::string_view key) { return After(text, key, text.find(key)); }

std::string StringRemoveTail(std::string_view text, std::string_view key) {
    // Needs no such test: a missing key gives `npos` and an empty one the full length, and both
    // keep everything.
    return std::string(text.substr(0, text.rfind(key)));
}

std::string StringRemoveLastText(std::string_view text, std::string_view key) {
    // Takes off one key only: "a--" without "-" is "a-".
    return text.ends_with(key) ? StringRemoveTail(text, key) : std::string(text);
}

std::string StringRemoveLastLF(std::string_view text) { return StringRemoveLastText(text, "\r\n"); }

std::string ExtractionNumberString(std::string_view str) {
    constexpr std::string_view kDigits = "0123456789";
    // Without digits the whole text is dropped and the result is empty; "Lv12_3" gives "12".
    str.remove_prefix(std::min(str.find_first_of(kDigits), str.size()));
    return std::string(str.substr(0, str.find_first_not_of(kDigits)));
}

std::string AssetPathNameOnly(std::string_view path) {
    // Only the last extension goes: "ui/icon.v2.png" gives "icon.v2".
    return StringRemoveTail(StringNameOnly(PathNormalize(path), "/"), ".");
}

std::string PathReverseSlash(std::string path, bool toReverse) {
    std::ranges::replace(path, toReverse ? '/' : '\\', toReverse ? '\\' : '/');
    return path;
}

std::string PathNormalize(std::string_view path) {
    std::string normal = PathReverseSlash(std::string(path), false);
    // Searching on from behind the slash that was kept turns a run of three into two.
    for (auto pair = normal.find("//"); pair != normal.npos; pair = normal.find("//", pair + 1)) normal.erase(pair, 1);
    return normal;
}

std::string GetResourcesLoadPath(std::string_view fullPath) {
    // "Assets/Resources/UI/Box.prefab" becomes "UI/Box".
    return PathNormalize(StringRemoveTail(StringRemoveHead(fullPath, "Resources/"), "."));
}

std::string GetStreamingAssetsPath() { return "file://" + platform::BundledAssets().string(); }
std::string GetApplicationDataPath(std::string_view filename) { return platform::BundledAssets() / filename; }

}  // namespace GUtil
