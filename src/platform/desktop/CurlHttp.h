#pragma once

#include "platform/Http.h"

namespace platform {

/// Real requests through libcurl, with certificates verified.
class CurlHttp final : public Http {
public:
    std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;
};

}  // namespace platform
