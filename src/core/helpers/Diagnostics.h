#pragma once

#include <array>
#include <functional>
#include <source_location>
#include <span>

#include "core/GLog.h"
#include "core/helpers/Texts.h"

// A developer's aids: the game's clocks, descriptions of calls for the log, and test keys.
namespace GUtil {

using FuncPtr = std::function<void(std::span<const std::string> args)>;

/// Seconds of play, whatever the time scale; of game time; and of the last frame.
float GetRealTime();
float GetCurTime();
float GetPassedTime();
std::string GetAppVersion();

inline void OnBeforeSceneLoadRuntimeMethod() {}
inline void ListExample() {}
inline void StringFormatExample() {}
inline void LogLocal(std::string_view text) { GLog::TestLog(text); }
inline void ShowDisplayDialog(std::string_view title, std::string_view text) {
    GLog::MustLogFormat("{}:{}", title, text);
}

/// "Name(1, text, null)".
template <class... Params>
std::string DescribeCall(std::string_view funcName, const Params&... params) {
    const std::array<std::string, sizeof...(Params)> texts{SafeString(params, KEY_NULL_TEXT)...};
    return fmt::format("{}({})", funcName, fmt::join(texts, ", "));
}
void FuncDesc(std::string_view funcName, const auto&... params) { GLog::TestLog(DescribeCall(funcName, params...)); }
void Err_FuncDesc(std::string_view funcName, const auto&... params) {
    GLog::LogError("======(!) ERROR FUNC Param : " + DescribeCall(funcName, params...));
}

/// The plain name of the calling function.
std::string GetCurrentFuncName(std::source_location caller = std::source_location::current());
/// The call `depth` + 2 frames up the stack, by symbol or else by address; empty when the stack is not that deep.
std::string GetPreviousFuncton(int depth);

bool IsClick_BackBtn();
bool IsClick_MenuBtn();
/// Left shift is held and the key was released in this frame.
bool GetTestKey(char32_t keyCode);
/// The highest digit released in this frame, or -1; left shift adds 10, Z 20 and X 30.
int GetTestInput();
/// The same with the top row of letters, P standing for 0.
int GetTestInput2();

}  // namespace GUtil
