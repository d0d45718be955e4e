#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace engine {

class Component;
class World;

/// Resumes the world's routines when their waits are over, in the order they were started.
class Scheduler {
public:
    explicit Scheduler(World& world);
    ~Scheduler();

    /// Runs `routine` up to its first wait.
    RoutineId Start(Component& owner, Routine routine);
    bool IsRunning(RoutineId id) const;
    void Stop(RoutineId id);
    void StopAll(const Component& owner);
    void Update();
    void Clear();

private:
    struct Task;
    bool IsDue(const Task& task) const;
    void Resume(Task& task);

    World& world_;
    std::vector<std::unique_ptr<Task>> tasks_;
    RoutineId lastId_ = 0;
};

}  // namespace engine
