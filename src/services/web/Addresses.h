#pragma once

#include <string>
#include <string_view>

#include "platform/Device.h"

/// An address that starts so names a page that ships with the game, "Pages/<rest>.xml".
inline constexpr std::string_view kBundledScheme = "bundled:";

/// A bundled page's address ends with the language it is written in.
inline bool IsKoreanBundledPage(std::string_view url) {
    return url.starts_with(kBundledScheme) && url.ends_with("_ko");
}
/// A link that starts so leads nowhere, and sends the rest to the game.
inline constexpr std::string_view kMessageScheme = "message:";

// Each of these is a bundled page when the build has no address for it.
std::string TermsAddress(const platform::Settings& settings, bool korean);
std::string MailFormAddress(const platform::Settings& settings, bool korean);
std::string StoreAddress(const platform::Device& device);
/// The store page of the game on the exit dialog's banner.
std::string BannerAddress(const platform::Device& device);
