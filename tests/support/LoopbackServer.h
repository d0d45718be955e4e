#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <thread>

/// A real web server on this machine that answers every GET and HEAD with one handler, on threads of its own.
class LoopbackServer {
public:
    explicit LoopbackServer(httplib::Server::Handler handler) {
        mServer.Get(".*", std::move(handler));
        mPort = mServer.bind_to_any_port("127.0.0.1");
        mThread = std::thread([this] { mServer.listen_after_bind(); });
        while (!mServer.is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() {
        mServer.stop();
        mThread.join();
    }

    std::string address() const { return "http://127.0.0.1:" + std::to_string(mPort); }

private:
    httplib::Server mServer;
    int mPort = 0;
    std::thread mThread;
};
