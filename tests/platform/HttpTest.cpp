/*
 * Checks the curl client against real HTTP servers on the loopback address. A test starts a
 * LoopbackServer with a handler, sends requests through Fetch, and looks at the HttpResponse that
 * Await brings back. Failures such as a refused protocol or a timeout arrive in the response's
 * error, so tests read that field and expect no exception.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <latch>

#include "platform/desktop/CurlHttp.h"
#include "support/LoopbackServer.h"

namespace platform {
namespace {

// Poll gives null until the response is there. It is returned as a copy, since Fetch drops the
// call as soon as this returns.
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
    // Unencoded, the & would end the parameter and the server would echo just "a".
    const std::string url = server.address() + "/?say=" + UrlEncode("a&b=c 알");

    HttpResponse got = Fetch({url});
    EXPECT_TRUE(got.ok());
    EXPECT_EQ(got.body, "a&b=c 알");

    HttpResponse head = Fetch({url, HttpRequest::Method::Head});
    EXPECT_EQ(head.headers["x-method"], "HEAD");
    EXPECT_EQ(head.body, "");

    const HttpResponse missing = Fetch({server.address() + "/missing"});
    // A 404 is a reply like others and keeps its status, but it doesn't count as ok.
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.ok());
}

TEST(Http, RefusesOversizedRepliesAndOtherProtocols) {
    const LoopbackServer server(Echo);
    // Four bytes just fit the limit; the fifth, below, turns the reply into an error.
    EXPECT_TRUE(Fetch({.url = server.address() + "/?say=1234", .maxBodyBytes = 4}).ok());
    EXPECT_NE(Fetch({.url = server.address() + "/?say=12345", .maxBodyBytes = 4}).error, "");
    EXPECT_NE(Fetch({"file:///etc/passwd"}).error, "");
    EXPECT_NE(Fetch({""}).error, "");
}

TEST(Http, AnHttpsAddressIsNeverLedToPlainHttp) {
    EXPECT_STREQ(RedirectSchemes("https://example.org/time"), "https");
    EXPECT_STREQ(RedirectSchemes("HTTPS://example.org/time"), "https");
    EXPECT_STREQ(RedirectSchemes("http://example.org/time"), "http,https");
    // It begins with the letters https, but without "://" that is not the scheme.
    EXPECT_STREQ(RedirectSchemes("httpsx"), "http,https");

    // The loopback speaks plain http only, so the https rule is put to its request by hand.
    std::atomic<int> reached = 0;
    const LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/plain") {
            ++reached;
            response.set_content("plain", "text/plain");
        } else if (request.path == "/ftp") {
            response.set_redirect("ftp://127.0.0.1/plain");
        } else {
            // The Host header carries the address and port that the client used, so the redirect
            // leads back to this server.
            response.set_redirect("http://" + request.get_header_value("Host") + "/plain");
        }
    });
    const HttpResponse refused = Await(*CurlHttp::Send({server.address() + "/go"}, RedirectSchemes("https://")));
    EXPECT_THAT(refused.error, testing::HasSubstr("redirect"));
    // The redirect must be refused before a request goes out, not after the reply.
    EXPECT_EQ(reached, 0);

    const HttpResponse followed = Fetch({server.address() + "/go"});
    EXPECT_TRUE(followed.ok());
    EXPECT_EQ(followed.body, "plain");
    EXPECT_EQ(reached, 1);
    EXPECT_THAT(Fetch({server.address() + "/ftp"}).error, testing::HasSubstr("redirect"));
}

TEST(Http, ASilentServerBlocksNothingAndTimesOut) {
    std::latch speak(1);
    const LoopbackServer server([&](const httplib::Request&, httplib::Response&) { speak.wait(); });
    // The call is dropped at the end of this statement with its reply still pending. If that
    // waited for the server, the test would hang here, since the latch opens further down.
    EXPECT_EQ(CurlHttp().Send({.url = server.address(), .timeoutSeconds = 3600})->Poll(), nullptr);
    EXPECT_NE(Fetch({.url = server.address(), .timeoutSeconds = 0.1}).error, "");
    // Handlers still wait on the latch, so it must open before the server is destroyed.
    speak.count_down();
}

}  // namespace
}  // namespace platform
