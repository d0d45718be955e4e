#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The user's language and region; a field that is not known is empty.
struct Locale {
    std::string language = "en";
    std::string country = "US";
    std::string currencyCode = "USD";
    std::string currencySymbol = "$";
};

/// Whether a two-letter country code in capitals names a member of the European Union.
bool IsEuCountry(std::string_view country);

/// The small questions and favours that the game asks of the operating system.
class System {
public:
    virtual ~System() = default;

    virtual Locale UserLocale() const = 0;
    bool IsEu() const { return IsEuCountry(UserLocale().country); }
    virtual bool IsOnline() const = 0;
    /// Whether there is an account with which the player can be signed in.
    virtual bool HasAccount() const = 0;
    virtual bool IsLowOnMemory() const = 0;

    /// Opens an http or https address in the browser; false for any other.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    /// While on, keys arrive as Text and Backspace events.
    virtual void SetTextInput(bool on) = 0;
    /// A system dialog, for trouble that the game's own screens cannot show.
    virtual void ShowMessage(const std::string& title, const std::string& text) = 0;
    virtual void Log(std::string_view line) = 0;
};

/// Whether a text is an http or https address.
bool IsWebAddress(std::string_view url);

}  // namespace platform
