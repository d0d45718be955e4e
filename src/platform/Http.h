#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// What to fetch, and how much patience to have.
struct HttpRequest {
    enum class Method { Get, Head };

    std::string url;
    Method method = Method::Get;
    double timeoutSeconds = 10;
    std::size_t maxBodyBytes = 64 * 1024;
};

/// A server's reply, or the reason why there is none.
struct HttpResponse {
    int status = 0;
    std::string body = {};
    /// Names are in lower case.
    std::map<std::string, std::string> headers = {};
    /// Empty unless the request failed: no connection, time-out, oversized body.
    std::string error = {};

    bool ok() const { return error.empty() && status >= 200 && status < 300; }
};

/// A request under way; destroying it gives the request up.
class HttpCall {
public:
    virtual ~HttpCall() = default;

    /// Moves the request on without blocking; null until it has ended.
    virtual const HttpResponse* Poll() = 0;
};

/// Sends HTTP and HTTPS requests.
class Http {
public:
    virtual ~Http() = default;

    virtual std::unique_ptr<HttpCall> Send(const HttpRequest& request) = 0;
};

/// Percent-encodes a text for use as one value in a query.
std::string UrlEncode(std::string_view text);

}  // namespace platform
