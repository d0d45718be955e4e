#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Http.h"
#include "platform/virtual/VirtualClock.h"

namespace platform {

/// Answers requests from a list, on the virtual clock; any other address cannot be reached.
class CannedHttp final : public Http {
public:
    explicit CannedHttp(const VirtualClock& clock) : mClock(clock) {}

    std::unique_ptr<HttpCall> Send(const HttpRequest& request) override;

    /// Answers every address that starts with `urlPrefix`; a delay beyond the request's time-out is a silent server.
    void Answer(const std::string& urlPrefix, HttpResponse response, double delaySeconds = 0);

    std::vector<HttpRequest> requests;

private:
    struct Reply {
        HttpResponse response;
        double delaySeconds = 0;
    };
    Reply ReplyTo(const HttpRequest& request) const;

    const VirtualClock& mClock;
    std::map<std::string, Reply> mReplies;
};

}  // namespace platform
