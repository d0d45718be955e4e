#include <gtest/gtest.h>

#include <latch>

#include "platform/desktop/CurlHttp.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

HttpResponse Await(HttpCall& call) {
    while (!call.Poll()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return *call.Poll();
}

HttpResponse Fetch(const HttpRequest& request) { return Await(*CurlHttp().Send(request)); }

void Echo(const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/missing") response.status = 404;
    response.set_header("X-Method", request.method);
    response.set_content(request.get_param_value("say"), "text/plain");
}

TEST(Http, BringsBackStatusHeadersAndBody) {
    const LoopbackServer server(Echo);
    const std::string url = server.address() + "/?say=" + UrlEncode("a&b=c 알");

    HttpResponse got = Fetch({url});
    EXPECT_TRUE(got.ok());
    EXPECT_EQ(got.body, "a&b=c 알");

    HttpResponse head = Fetch({url, HttpRequest::Method::Head});
    EXPECT_EQ(head.headers["x-method"], "HEAD");
    EXPECT_EQ(head.body, "");

    const HttpResponse missing = Fetch({server.address() + "/missing"});
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.ok());
}

TEST(Http, RefusesOversizedRepliesAndOtherProtocols) {
    const LoopbackServer server(Echo);
    EXPECT_TRUE(Fetch({.url = server.address() + "/?say=1234", .maxBodyBytes = 4}).ok());
    EXPECT_NE(Fetch({.url = server.address() + "/?say=12345", .maxBodyBytes = 4}).error, "");
    EXPECT_NE(Fetch({"file:///etc/passwd"}).error, "");
    EXPECT_NE(Fetch({""}).error, "");
}

TEST(Http, ASilentServerBlocksNothingAndTimesOut) {
    std::latch speak(1);
    const LoopbackServer server([&](const httplib::Request&, httplib::Response&) { speak.wait(); });
    EXPECT_EQ(CurlHttp().Send({.url = server.address(), .timeoutSeconds = 3600})->Poll(), nullptr);
    EXPECT_NE(Fetch({.url = server.address(), .timeoutSeconds = 0.1}).error, "");
    speak.count_down();
}

}  // namespace
}  // namespace platform
