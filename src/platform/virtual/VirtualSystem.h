/*
 * Answers queries from public fields and keeps what each request asked for in others, so a test
 * fills the first group, runs game code and reads the second. The lists grow in call order and
 * nothing here clears them.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/System.h"

namespace platform {

/// An operating system whose answers a test sets and whose favours it reads back.
class VirtualSystem final : public System {
public:
    Locale UserLocale() const override { return locale; }
    bool IsOnline() const override { return online; }
    bool HasAccount() const override { return account; }
    bool IsLowOnMemory() const override { return lowOnMemory; }

    // A refused address leaves no entry, so `openedUrls` gains just what passed `IsWebAddress`,
    // repeats included.
    bool OpenUrl(const std::string& url) override {
        if (!IsWebAddress(url)) return false;
        openedUrls.push_back(url);
        return true;
    }
    void KeepScreenAwake(bool awake) override { screenAwake = awake; }
    void SetTextInput(bool on) override { textInput = on; }
    void ShowMessage(const std::string&, const std::string& text) override { messages.push_back(text); }
    void Log(std::string_view line) override { log.emplace_back(line); }

    Locale locale;
    bool online = true;
    bool account = true;
    bool lowOnMemory = false;

    bool screenAwake = false;
    bool textInput = false;
    std::vector<std::string> openedUrls;
    std::vector<std::string> messages;
    std::vector<std::string> log;
};

}  // namespace platform
