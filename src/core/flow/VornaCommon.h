#pragma once

#include <string>
#include <string_view>

#include "platform/System.h"

/// What the game may ask about the device and where in the world it is; an unknown answer is empty or false.
namespace VornaCommon {

inline bool IsEU(const platform::System& system) { return system.IsEu(); }
inline bool IsLowRamDevice(const platform::System& system) { return system.IsLowOnMemory(); }
inline std::string GetCountry(const platform::System& system) { return system.UserLocale().country; }
inline std::string GetLanguage(const platform::System& system) { return system.UserLocale().language; }
inline std::string GetCurrencyCode(const platform::System& system) { return system.UserLocale().currencyCode; }
inline std::string GetCurrencySymbol(const platform::System& system) { return system.UserLocale().currencySymbol; }
/// A currency without a well-known symbol is shown by its code.
std::string GetCurrencySymbol(const platform::System& system, std::string_view currencyCode);

// A desktop has no mobile network, no SIM card and no app stores to start.
inline std::string GetNetworkCountryIso(const platform::System&) { return {}; }
inline std::string GetSimCountryIso(const platform::System&) { return {}; }
inline bool IsInstalled_Installer(const platform::System&, std::string_view) { return false; }
inline void AppRun_Installer(platform::System&, std::string_view) {}

/// The network's country, else the SIM card's, else the one that the user has set.
std::string GetProperCountry(const platform::System& system);

}  // namespace VornaCommon
