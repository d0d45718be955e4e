/*
 * Reads the current world's clocks and test keys, and names functions on the call stack. Both test
 * inputs share one reader, which logs each number it finds.
 */
#include "core/helpers/Diagnostics.h"

#include <execinfo.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "platform/Device.h"

using engine::World;

namespace GUtil {
namespace {

const engine::Keyboard& Keys() { return World::current().input().keyboard(); }

int ReadTestNumber(std::string_view name, std::u32string_view digitKeys) {
    // A key's position in the string is its number, and the search runs downward so that the
    // highest released key wins.
    int number = std::ssize(digitKeys) - 1;
    while (number >= 0 && !Keys().released.contains(digitKeys[number])) --number;
    if (number < 0) return number;
    for (const auto& [key, addition] : {std::pair{platform::kLeftShiftKey, 10}, {U'z', 20}, {U'x', 30}}) {
        // Held keys add up: releasing 5 with left shift and Z held gives 35.
        if (Keys().held.contains(key)) number += addition;
    }
    FuncDesc(name, number);
    return number;
}

}  // namespace

float GetRealTime() { return World::current().frameCount() * World::unscaledDeltaTime(); }
float GetCurTime() { return World::current().time(); }
float GetPassedTime() { return World::current().deltaTime(); }
std::string GetAppVersion() { return World::current().device().settings.versionName; }

std::string GetCurrentFuncName(std::source_location caller) {
    // The parameter list goes first, since it may contain spaces and "::" of its own.
    return StringNameOnly(StringNameOnly(StringRemoveTail(caller.function_name(), "("), " "), "::");
}

std::string GetPreviousFuncton(int depth) {
    constexpr int kDeepestStack = 256;
    void* frames[kDeepestStack];
    const int count = backtrace(frames, kDeepestStack);
    // Depth -2 is this function's own frame. With 10 frames captured, 7 reaches the last one and 8
    // returns empty text.
    if (depth < -2 || depth >= count - 2) return {};
    // The symbol array is one allocated block that the caller must free; it is null on failure.
    const std::unique_ptr<char*, void (*)(void*)> name(backtrace_symbols(&frames[depth + 2], 1), std::free);
    return name ? *name : "";
}

bool IsClick_BackBtn() { return World::current().input().backPressed(); }
bool IsClick_MenuBtn() { return Keys().pressed.contains(platform::kMenuKey); }
bool GetTestKey(char32_t keyCode) {
    return Keys().held.contains(platform::kLeftShiftKey) && Keys().released.contains(keyCode);
}
int GetTestInput() { return ReadTestNumber("GetTestInput", U"0123456789"); }
int GetTestInput2() { return ReadTestNumber("GetTestInput2", U"pqwertyuio"); }

}  // namespace GUtil
