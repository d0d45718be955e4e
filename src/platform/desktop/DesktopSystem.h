#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/System.h"

namespace platform {

/// The language and country of a locale's name, such as "ko_KR.UTF-8"; the currency is left empty.
Locale ParseLocaleName(std::string_view name);
/// Where the user's data for the game belongs; throws std::runtime_error when the user has no home.
std::filesystem::path UserStorageFolder();

/// The desktop's answers, from the environment and SDL.
class DesktopSystem final : public System {
public:
    /// `awaitWindow` returns once SDL's video functions may be called; `windowIsOpen` tells whether they may now.
    explicit DesktopSystem(
        std::function<void()> awaitWindow = [] {}, std::function<bool()> windowIsOpen = [] { return true; })
        : mAwaitWindow(std::move(awaitWindow)), mWindowIsOpen(std::move(windowIsOpen)) {}

    Locale UserLocale() const override;
    bool IsOnline() const override;
    /// The desktop's own user stands in for an account.
    bool HasAccount() const override { return true; }
    bool IsLowOnMemory() const override;

    bool OpenUrl(const std::string& url) override;
    void KeepScreenAwake(bool awake) override;
    void SetTextInput(bool on) override;
    void ShowMessage(const std::string& title, const std::string& text) override;
    void Log(std::string_view line) override;

    /// Tells SDL the wishes that came while the window was opening, once it is open. The game goes on meanwhile.
    void ApplyWishes();

private:
    std::function<void()> mAwaitWindow;
    std::function<bool()> mWindowIsOpen;
    std::optional<bool> mScreenAwake;
    /// SDL starts with text input on; it is wanted only while a field has the focus.
    std::optional<bool> mTextInput = false;
};

}  // namespace platform
