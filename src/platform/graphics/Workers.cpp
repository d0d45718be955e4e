/*
 * Runs queued jobs on a fixed set of threads that share one locked queue. Adding a job wakes one
 * thread, which takes the oldest job and runs it outside the lock.
 */
#include "platform/graphics/Workers.h"

namespace platform {

Workers::Workers(unsigned count) {
    for (unsigned i = 0; i < count; ++i) {
        mThreads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
}

Workers::~Workers() {
    {
        const std::lock_guard lock(mMutex);
        // A worker's wait still yields queued jobs after a stop request, so the queue is emptied
        // first.
        mJobs.clear();
    }
    for (std::jthread& thread : mThreads) thread.request_stop();
    mThreads.clear();
}

void Workers::Add(std::function<void()> job) {
    {
        const std::lock_guard lock(mMutex);
        mJobs.push_back(std::move(job));
    }
    mWaiting.notify_one();
}

void Workers::Work(const std::stop_token& stop) {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mMutex);
            if (!mWaiting.wait(lock, stop, [this] { return !mJobs.empty(); })) return;
            job = std::move(mJobs.front());
            mJobs.pop_front();
        }
        job();
    }
}

}  // namespace platform
