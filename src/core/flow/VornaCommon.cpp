/*
 * Picks the best available answer for a currency's symbol and for the player's country, falling
 * back step by step.
 */
#include "core/flow/VornaCommon.h"

#include <utility>

namespace VornaCommon {

std::string GetCurrencySymbol(const platform::System& system, std::string_view currencyCode) {
    constexpr std::pair<std::string_view, const char*> kWellKnown[] = {
        {"EUR", "€"}, {"GBP", "£"}, {"JPY", "¥"}, {"KRW", "₩"}, {"USD", "$"}};
    // The locale's own symbol takes precedence over the table.
    if (currencyCode == GetCurrencyCode(system)) return GetCurrencySymbol(system);
    for (const auto& [code, symbol] : kWellKnown) {
        if (code == currencyCode) return symbol;
    }
    return std::string(currencyCode);
}

std::string GetProperCountry(const platform::System& system) {
    for (const std::string& country : {GetNetworkCountryIso(system), GetSimCountryIso(system)}) {
        // Both sources are empty on a desktop, so the loop falls through to the user's setting.
        if (!country.empty()) return country;
    }
    return GetCountry(system);
}

}  // namespace VornaCommon
