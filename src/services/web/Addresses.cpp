/*
 * Builds the addresses of the terms, mail form, store and banner pages, from the build's settings
 * where they are filled in and from a bundled page otherwise. The terms and mail functions are
 * told the language, while the store and banner ones take it from the stored or device preference.
 */
#include "services/web/Addresses.h"

#include <fmt/core.h>

#include "core/flow/Preferences.h"

namespace {

const char* LanguageCode(bool korean) { return korean ? "ko" : "en"; }

bool PrefersKorean(const platform::Device& device) { return StoredOrDeviceLanguage(device) == LanguageType::Korean; }

std::string Bundled(std::string_view page, bool korean) {
    // Gives for example "bundled:Terms_ko". IsKoreanBundledPage relies on this ending to tell the
    // language.
    return fmt::format("{}{}_{}", kBundledScheme, page, LanguageCode(korean));
}

std::string AgreementAddress(const platform::Settings& settings, std::string_view page, bool korean) {
    // The ids are encoded so that characters such as "&" cannot split the query. The host and page
    // go in unchanged.
    return fmt::format("{}/auth/agreement/{}?gID={}&cID={}&lang={}", settings.termsHost, page,
                       platform::UrlEncode(settings.gameId), platform::UrlEncode(settings.termsCompanyId),
                       LanguageCode(korean));
}

}  // namespace

std::string TermsAddress(const platform::Settings& settings, bool korean) {
    if (settings.termsHost.empty()) return Bundled("Terms", korean);
    // The agreement address already holds a "?", so further parameters are joined with "&".
    return fmt::format("{}&termsType={}&buttonType=None", AgreementAddress(settings, "showTermsAndPrivacy", korean),
                       korean ? 1 : 2);
}

std::string MailFormAddress(const platform::Settings& settings, bool korean) {
    // The maker's form is always asked for in English; the bundled page has both.
    return settings.termsHost.empty() ? Bundled("Mail", korean) : AgreementAddress(settings, "sendMailForm", false);
}

std::string StoreAddress(const platform::Device& device) {
    // A configured page is used as it stands, whatever the language.
    return device.settings.storePage.empty() ? Bundled("Store", PrefersKorean(device)) : device.settings.storePage;
}

std::string BannerAddress(const platform::Device& device) {
    return device.settings.bannerPage.empty() ? Bundled("Banner", PrefersKorean(device)) : device.settings.bannerPage;
}
