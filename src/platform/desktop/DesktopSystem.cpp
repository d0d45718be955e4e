/*
 * Answers the game's questions about the user and the machine from environment variables, the C
 * library and SDL. Wishes for the screen saver and text input are stored first and passed to SDL
 * by ApplyWishes, at once if the window is open and otherwise at a later call, so the setters do
 * not wait for the window. ShowMessage does wait for it.
 */
#include "platform/desktop/DesktopSystem.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <langinfo.h>
#include <net/if.h>

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr int kLowMemoryMegabytes = 1024;

// The order of the names is their priority; a variable set to an empty string counts as unset.
std::string FirstSet(std::initializer_list<const char*> variables) {
    for (const char* variable : variables) {
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return {};
}

void ReadCurrency(Locale& locale) {
    // Reads the monetary locale from the environment without changing the program's own. If that
    // locale is not installed, the currency stays empty.
    const locale_t money = newlocale(LC_MONETARY_MASK, "", nullptr);
    if (!money) return;
    // The international symbol is a three-letter code and a separator, so "USD " becomes "USD".
    // Both strings belong to the locale and must be copied before it is freed.
    locale.currencyCode = std::string(nl_langinfo_l(INT_CURR_SYMBOL, money)).substr(0, 3);
    locale.currencySymbol = nl_langinfo_l(CURRENCY_SYMBOL, money);
    freelocale(money);
}

bool ReachesOut(const ifaddrs& link) {
    const bool hasAddress =
        link.ifa_addr && (link.ifa_addr->sa_family == AF_INET || link.ifa_addr->sa_family == AF_INET6);
    return hasAddress && (link.ifa_flags & IFF_RUNNING) && !(link.ifa_flags & IFF_LOOPBACK);
}

}  // namespace

Locale ParseLocaleName(std::string_view name) {
    // Cuts the encoding, the modifier and the rest of a list: "ko_KR.UTF-8" becomes "ko_KR", and
    // "de:en" becomes "de".
    name = name.substr(0, name.find_first_of(".@:"));
    if (name.empty() || name == "C" || name == "POSIX") return {"en", "", "", ""};
    const std::size_t split = name.find('_');
    return {std::string(name.substr(0, split)), split == name.npos ? "" : std::string(name.substr(split + 1)), "", ""};
}

std::filesystem::path UserStorageFolder() {
    // An unset or relative path fails this test, and the folder under HOME is used instead.
    if (const std::filesystem::path data = FirstSet({"XDG_DATA_HOME"}); data.is_absolute()) return data / "quendle";
    const std::filesystem::path home = FirstSet({"HOME"});
    if (home.empty()) throw std::runtime_error("there is no folder to save in: HOME is not set");
    return home / ".local/share/quendle";
}

Locale DesktopSystem::UserLocale() const {
    Locale locale = ParseLocaleName(FirstSet({"LC_ALL", "LC_MESSAGES", "LANG"}));
    // Replaces the language alone: LANG=en_US.UTF-8 with LANGUAGE=de:en gives German with the
    // country US.
    if (const std::string wish = FirstSet({"LANGUAGE"}); !wish.empty())
        locale.language = ParseLocaleName(wish).language;
    ReadCurrency(locale);
    return locale;
}

// Looks for a running link, other than loopback, with an IP address. No host is contacted, so true
// does not prove that the internet can be reached.
bool DesktopSystem::IsOnline() const {
    ifaddrs* links = nullptr;
    if (getifaddrs(&links) != 0) return false;
    bool online = false;
    for (const ifaddrs* link = links; link; link = link->ifa_next) online = online || ReachesOut(*link);
    freeifaddrs(links);
    return online;
}

// Goes by the memory the machine has, not by what is free at the moment.
bool DesktopSystem::IsLowOnMemory() const { return SDL_GetSystemRAM() <= kLowMemoryMegabytes; }

bool DesktopSystem::OpenUrl(const std::string& url) { return IsWebAddress(url) && SDL_OpenURL(url.c_str()) == 0; }

void DesktopSystem::KeepScreenAwake(bool awake) {
    mScreenAwake = awake;
    if (mWindowIsOpen()) ApplyWishes();
}

void DesktopSystem::SetTextInput(bool on) {
    mTextInput = on;
    if (mWindowIsOpen()) ApplyWishes();
}

// Taking a wish clears it, so calling this on every poll costs little and SDL hears of a wish
// once. If several came before the window, the last one counts.
void DesktopSystem::ApplyWishes() {
    if (const auto awake = std::exchange(mScreenAwake, std::nullopt))
        *awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    if (const auto on = std::exchange(mTextInput, std::nullopt)) *on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopSystem::ShowMessage(const std::string& title, const std::string& text) {
    // Logged before the wait, so the text is out even while the window is still opening.
    Log(text);
    mAwaitWindow();
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), text.c_str(), SDL_GetKeyboardFocus());
}

void DesktopSystem::Log(std::string_view line) { std::cerr << line << '\n'; }

}  // namespace platform
