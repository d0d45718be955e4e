/*
 * Learns the time from a web server by sending a HEAD request and reading the "Date" header of the
 * reply. `GetTime` polls the request once a frame, `RespCallback` turns the reply into a time or
 * an error text, and `Report` chooses the signal from these. Each query keeps its `RequestState`
 * inside its own coroutine, so queries can overlap without sharing anything but the signals. A
 * query emits at most one signal; an HTTP error other than 404 is only logged.
 */
#include "player/WebServerTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/scene/World.h"
#include "platform/Device.h"

namespace {

/// No outcome is reported sooner than this.
constexpr double kFirstPause = 1.5;
constexpr int kNotFound = 404;

}  // namespace

std::optional<platform::DateTime> ParseHttpDate(std::string_view text) {
    constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    char monthName[4] = {};
    int day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The copy supplies the terminating zero that `sscanf` needs and a view lacks. The weekday is
    // skipped and does not count, which leaves six values, and `%3s` with its terminator just fits
    // `monthName`.
    if (std::sscanf(std::string(text).c_str(), "%*3s, %2d %3s %4d %2d:%2d:%2d", &day, monthName, &year, &hour, &minute,
                    &second) != 6) {
        return std::nullopt;
    }
    const auto month = std::ranges::find(kMonths, monthName) - kMonths.begin() + 1;
    return platform::DateTime::From(year, static_cast<int>(month), day, hour, minute, second);
}

// Takes the address by value, because the coroutine goes on after the caller's string may be gone.
engine::Routine WebServerTime::GetTime(std::string url) {
    // 1.5 + 8 = 9.5 seconds, against the 19 that the client is given.
    constexpr double kDeadline = kFirstPause + TIMEOUT;
    platform::Device& device = world().device();
    RequestState state{.dtBeforeTime = device.clock.WallNow()};
    // The client waits longer than we do, so that a silent server shows as our own time-out.
    state.webRequest =
        device.http.Send({.url = url, .method = platform::HttpRequest::Method::Head, .timeoutSeconds = 2 * kDeadline});

    for (double waited = 0;; waited += world().deltaTime()) {
        if (!state.webResponse) {
            // The reply is looked for before the deadline is tested, so one that arrives in the
            // last frame still counts.
            if (const platform::HttpResponse* response = state.webRequest->Poll()) {
                RespCallback(state, *response);
            } else if (waited >= kDeadline) {
                AbortEvent.Emit();
                co_return;
            }
        }
        // An early reply is held back until the first pause is over.
        if (state.webResponse && waited >= kFirstPause) break;
        co_await engine::NextFrame();
    }
    Report(state, url);
}

void WebServerTime::RespCallback(RequestState& state, const platform::HttpResponse& response) {
    state.webResponse = response;
    if (!response.ok()) {
        state.errorMessage = response.error.empty() ? fmt::format("HTTP {}", response.status) : response.error;
        return;
    }
    const auto header = response.headers.find("date");
    if (header == response.headers.end()) return;
    if (const auto date = ParseHttpDate(header->second)) {
        // The header tells when the server answered, so the time since sending is added: 10:00:00
        // after a 3-second exchange becomes 10:00:03. Only the difference of two device readings
        // is used, so a wrongly set device clock drops out.
        state.dtServerTime = date->AddSeconds(world().device().clock.WallNow().SecondsSince(state.dtBeforeTime));
    }
}

void WebServerTime::Report(const RequestState& state, const std::string& url) {
    platform::System& system = world().device().system;
    // Expects a reply in `state`; `GetTime` returns earlier when there is none.
    const bool unreachable = !state.webResponse->error.empty();
    if (state.dtServerTime) {
        system.Log("[!!] - " + state.dtServerTime->ToString());
        // A good reply without a readable date has neither time nor error text, and so counts as a
        // failure.
        SuccessEvent.Emit(*state.dtServerTime);
    } else if (state.errorMessage.empty() || unreachable || state.webResponse->status == kNotFound) {
        FailEvent.Emit();
    } else {
        system.Log(fmt::format("[x] Error trying to verify if URL '{}' exists: {}", url, state.errorMessage));
    }
}
