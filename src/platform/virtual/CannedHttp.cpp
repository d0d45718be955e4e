/*
 * Send notes the request, finds its reply, fits that to the request's method and limits, and
 * returns a call that falls due on the virtual clock. A delayed reply arrives only once that clock
 * has been advanced.
 */
#include "platform/virtual/CannedHttp.h"

namespace platform {
namespace {

class CannedCall final : public HttpCall {
public:
    CannedCall(const VirtualClock& clock, HttpResponse response, double delaySeconds)
        : mClock(clock), mResponse(std::move(response)), mDue(clock.Elapsed() + delaySeconds) {}

    const HttpResponse* Poll() override { return mClock.Elapsed() >= mDue ? &mResponse : nullptr; }

private:
    const VirtualClock& mClock;
    HttpResponse mResponse;
    double mDue;
};

}  // namespace

std::unique_ptr<HttpCall> CannedHttp::Send(const HttpRequest& request) {
    requests.push_back(request);
    Reply reply = ReplyTo(request);
    // Cleared before the size check, so the missing body cannot count as too large.
    if (request.method == HttpRequest::Method::Head) reply.response.body.clear();
    if (reply.response.body.size() > request.maxBodyBytes) reply.response = {.error = "the reply is too large"};
    // Checked last, so it outranks other errors: a delay of 30 seconds against a limit of 10 gives
    // "timed out" after 10.
    if (reply.delaySeconds > request.timeoutSeconds) reply = {{.error = "timed out"}, request.timeoutSeconds};
    return std::make_unique<CannedCall>(mClock, std::move(reply.response), reply.delaySeconds);
}

void CannedHttp::Answer(const std::string& urlPrefix, HttpResponse response, double delaySeconds) {
    mReplies[urlPrefix] = {std::move(response), delaySeconds};
}

CannedHttp::Reply CannedHttp::ReplyTo(const HttpRequest& request) const {
    // Backwards, so that the longest prefix wins.
    for (auto reply = mReplies.rbegin(); reply != mReplies.rend(); ++reply) {
        // A string sorts before longer ones that begin with it, so "a/b" is tried before "a/".
        if (request.url.starts_with(reply->first)) return reply->second;
    }
    return {{.error = "no such server"}};
}

}  // namespace platform
