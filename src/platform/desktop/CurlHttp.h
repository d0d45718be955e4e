#pragma once

#include <string_view>

#include "platform/Http.h"

namespace platform {

/// The schemes that a request for `url` may follow a redirect to: never a weaker one than its own, so that an https
/// address cannot be led to plain http.
const char* RedirectSchemes(std::string_view url);

/// Real requests through libcurl, with certificates verified.
class CurlHttp final : public Http {
public:
    std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;
    /// The same, following redirects only to the comma-separated `redirectSchemes`.
    static std::unique_ptr<HttpCall> Send(const HttpRequest& request, const char* redirectSchemes);
};

}  // namespace platform
