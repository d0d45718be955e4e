#pragma once

#include <sys/types.h>

#include <functional>
#include <string>

#include "platform/Files.h"

/// A shell command that runs beside the test, and is killed with this object if it has not ended.
class ChildProcess {
public:
    /// The command is one program with its arguments.
    explicit ChildProcess(const std::string& command);
    ~ChildProcess();

    void Signal(int signal) const;
    /// Waits for the end, and gives the exit code; -1 when a signal ended it.
    int Wait();
    /// All that it has written so far, errors included.
    std::string Output() const;

private:
    platform::TemporaryFolder mFolder;
    pid_t mId;
};

/// Tries a condition again and again; false when it has not come true within a generous time.
bool Eventually(const std::function<bool()>& condition);

/// An X server of its own and an empty storage folder, which this process and its children use while it lives.
class XServer {
public:
    XServer();
    ~XServer();

    /// Runs xdotool's commands on the game's window ("%1"), once there is one.
    bool Xdotool(const std::string& commands) const;
    std::filesystem::path storageFolder() const { return mData.path() / "quendle"; }

private:
    platform::TemporaryFolder mData;
    ChildProcess mServer{"Xvfb -displayfd 1 -screen 0 1600x1000x24 -nolisten tcp -noreset 2>/dev/null"};
};
