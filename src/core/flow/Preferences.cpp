/*
 * Keeps the language choice in the device's store as "Ko" or "En".
 */
#include "core/flow/Preferences.h"

#include "platform/Device.h"

namespace {

constexpr std::string_view kLanguageKey = "Language";

}  // namespace

LanguageType StoredOrDeviceLanguage(const platform::Device& device) {
    // A stored choice outranks the locale: "En" on a Korean device gives English. Any stored text
    // other than "Ko" also counts as English.
    const bool korean = device.store.Has(kLanguageKey) ? device.store.GetString(kLanguageKey) == "Ko"
                                                       : device.system.UserLocale().language == "ko";
    return korean ? LanguageType::Korean : LanguageType::English;
}

void StoreLanguage(const platform::Device& device, LanguageType language) {
    device.store.SetString(kLanguageKey, language == LanguageType::Korean ? "Ko" : "En");
}
