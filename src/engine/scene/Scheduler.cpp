/*
 * Runs coroutines as tasks, each with one `Suspension` that the awaited object fills in and
 * `Resume` turns into a due time and frame. `Update` then resumes the tasks that are due, once per
 * frame. Stopping only marks a task, and the end of `Update` frees the marked ones.
 */
#include "engine/scene/Scheduler.h"

#include "engine/scene/World.h"

namespace engine {
namespace {

// Waits are given in single precision; without this slack 0.1 s would take seven frames instead of six.
constexpr double kTimeSlack = 1e-4;

}  // namespace

/// A stopped task is only marked: it may be the one that is running, so its frame is freed later.
struct Scheduler::Task {
    Task(RoutineId id_, const Component& owner_, Routine routine_)
        : id(id_), owner(&owner_), routine(std::move(routine_)) {}

    RoutineId id;
    const Component* owner;
    Routine routine;
    Suspension suspension;
    double dueTime = 0;
    int dueFrame = 0;
    bool ended = false;
};

Scheduler::Scheduler(World& world) : world_(world) {}
Scheduler::~Scheduler() = default;

RoutineId Scheduler::Start(Component& owner, Routine routine) {
    Task& task = *tasks_.emplace_back(std::make_unique<Task>(++lastId_, owner, std::move(routine)));
    // Must be set before the first resume, because every wait writes through this pointer; an
    // awaited routine inherits it from its caller.
    task.routine.handle_.promise().suspension = &task.suspension;
    task.suspension.next = task.routine.handle_;
    Resume(task);
    return task.id;
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::ranges::any_of(tasks_, [id](const auto& task) { return task->id == id && !task->ended; });
}

void Scheduler::Stop(RoutineId id) {
    for (const auto& task : tasks_) task->ended |= task->id == id;
}

void Scheduler::StopAll(const Component& owner) {
    for (const auto& task : tasks_) task->ended |= task->owner == &owner;
}

void Scheduler::Update() {
    // Walked by index, because a resumed routine may start others and grow the list. `task` stays
    // valid, as the list holds only pointers.
    for (std::size_t i = 0; i < tasks_.size(); ++i) {
        Task& task = *tasks_[i];
        bool due = false;
        // A condition that throws ends its task, so it isn't asked again each frame.
        task.ended |= !world_.Attempt([&] { due = IsDue(task); });
        if (due) Resume(task);
    }
    std::erase_if(tasks_, [](const auto& task) { return task->ended; });
}

void Scheduler::Clear() { tasks_.clear(); }

bool Scheduler::IsDue(const Task& task) const {
    if (task.ended || world_.frameCount() < task.dueFrame || world_.exactTime() < task.dueTime) return false;
    return !task.suspension.condition || task.suspension.condition();
}

void Scheduler::Resume(Task& task) {
    task.suspension.next.resume();
    if (task.routine.handle_.done()) {
        task.ended = true;
        // Rethrows what the routine threw, so that it is noted as a miss.
        world_.Attempt([&] { task.routine.await_resume(); });
        return;
    }
    task.dueTime = world_.exactTime() + static_cast<double>(task.suspension.seconds) - kTimeSlack;
    // At least one frame ahead: after `Frames(3)` in frame 10 it is due in 13, after `Frames(0)`
    // in 11.
    task.dueFrame = world_.frameCount() + std::max(task.suspension.frames, 1);
}

}  // namespace engine
