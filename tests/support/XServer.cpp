/*
 * Runs shell commands as child processes and, with them, an X server for tests that need a real
 * window. XServer waits for Xvfb to report its display number, then points this process's
 * environment at it, which later children inherit.
 */
#include "support/XServer.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

using namespace std::chrono_literals;

ChildProcess::ChildProcess(const std::string& command) {
    // The second exec replaces the shell, so mId is the command's own process and signals reach
    // it.
    const std::string script = "exec >'" + (mFolder.path() / "output").string() + "' 2>&1; exec " + command;
    mId = fork();
    if (mId < 0) throw std::runtime_error("cannot start " + command);
    if (mId > 0) return;
    // Has the kernel kill the child if its parent dies before the destructor can.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
    _exit(127);
}

ChildProcess::~ChildProcess() {
    Signal(SIGKILL);
    Wait();
}

void ChildProcess::Signal(int signal) const {
    if (mId > 0) kill(mId, signal);
}

int ChildProcess::Wait() {
    int status = 0;
    // Clearing mId makes a later Signal or Wait do nothing, the destructor's included.
    if (mId <= 0 || waitpid(std::exchange(mId, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ChildProcess::Output() const { return platform::ReadFile(mFolder.path() / "output").value_or(""); }

bool Eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 90s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

XServer::XServer() {
    // The newline shows that the display number has been written in full.
    if (!Eventually([this] { return mServer.Output().ends_with('\n'); }))
        throw std::runtime_error("Xvfb did not start");
    setenv("DISPLAY", (":" + std::to_string(std::stoi(mServer.Output()))).c_str(), 1);
    setenv("XDG_DATA_HOME", mData.path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("WAYLAND_DISPLAY");
}

XServer::~XServer() {
    unsetenv("DISPLAY");
    mServer.Signal(SIGTERM);
    mServer.Wait();
}

bool XServer::Xdotool(const std::string& commands) const {
    return Eventually([&] { return ChildProcess("xdotool search --name ^Quendle$ " + commands).Wait() == 0; });
}
