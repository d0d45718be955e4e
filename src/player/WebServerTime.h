#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "engine/scene/Signal.h"
#include "platform/DateTime.h"
#include "platform/Http.h"

/// Reads the value of a "Date" header, "Wed, 03 Mar 2027 10:00:00 GMT", on the header's own scale.
std::optional<platform::DateTime> ParseHttpDate(std::string_view text);

/// One query of `WebServerTime`.
struct RequestState {
    std::unique_ptr<platform::HttpCall> webRequest;
    std::optional<platform::HttpResponse> webResponse;
    platform::DateTime dtBeforeTime;
    /// Empty when the reply told no time.
    std::optional<platform::DateTime> dtServerTime;
    std::string errorMessage;
};

/// Asks a web server what time it is.
class WebServerTime : public Utils::MonoSingleton<WebServerTime> {
public:
    /// Seconds to wait for the reply, after the first pause.
    static constexpr int TIMEOUT = 8;

    /// The query, for the caller to start.
    engine::Routine GetTime(std::string url);

    /// The server's time plus the time that the exchange took.
    engine::Signal<platform::DateTime> SuccessEvent;
    /// The server cannot be reached, has no such page or tells no time.
    engine::Signal<> FailEvent;
    /// The server did not answer in time.
    engine::Signal<> AbortEvent;

private:
    void RespCallback(RequestState& state, const platform::HttpResponse& response);
    void Report(const RequestState& state, const std::string& url);
};
