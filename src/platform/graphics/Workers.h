#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// A few threads that run jobs in the order given. Jobs still waiting when it is destroyed are dropped; those
/// running are finished first.
class Workers {
public:
    explicit Workers(unsigned count);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    void Add(std::function<void()> job);

private:
    void Work(const std::stop_token& stop);

    std::mutex mMutex;
    std::condition_variable_any mWaiting;
    std::deque<std::function<void()>> mJobs;
    std::vector<std::jthread> mThreads;
};

}  // namespace platform
