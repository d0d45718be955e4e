#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

/// What a suspended routine waits for, and where it goes on. It always waits at least until the next frame.
struct Suspension {
    std::coroutine_handle<> next;
    float seconds = 0;
    int frames = 1;
    std::function<bool()> condition;
};

/// A timed sequence, written as a coroutine and run by `Component::StartRoutine`.
/// Take its arguments by value, and never make one from a capturing lambda: both outlive the call.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Suspension* suspension = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle done) const noexcept { return done.promise().caller; }
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    // Awaiting a routine runs it to its end as part of the awaiting one.
    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Handle caller) const {
        handle_.promise().caller = caller;
        handle_.promise().suspension = caller.promise().suspension;
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// Names a started routine, so that it can be stopped; 0 names none.
using RoutineId = std::uint64_t;

/// `co_await Seconds(2)` waits that much game time.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(float seconds) : seconds_(seconds) {}
    void await_suspend(Routine::Handle self) const { *self.promise().suspension = {self, seconds_, 1, {}}; }

private:
    float seconds_;
};

/// `co_await Frames(3)` goes on three frames later.
class Frames : public std::suspend_always {
public:
    explicit Frames(int frames) : frames_(frames) {}
    void await_suspend(Routine::Handle self) const { *self.promise().suspension = {self, 0, frames_, {}}; }

private:
    int frames_;
};

inline Frames NextFrame() { return Frames(1); }

/// `co_await Until([&] { return ready; })` goes on as soon as the condition holds, at once if it does already.
template <class Condition>
class Until {
    // The compiler destroys a temporary lambda in a co_await twice, which is harmless only for plain captures.
    static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");

public:
    explicit Until(Condition condition) : condition_(condition) {}
    bool await_ready() const { return condition_(); }
    void await_suspend(Routine::Handle self) const { *self.promise().suspension = {self, 0, 1, condition_}; }
    void await_resume() const {}

private:
    Condition condition_;
};

}  // namespace engine
