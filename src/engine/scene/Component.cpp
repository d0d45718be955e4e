/*
 * Drives a component through its hooks by comparing its flags with the state of its object, and
 * passes routines on to the world's scheduler. `SyncWithObject` is the one place that wakes,
 * enables and disables; `SetEnabled` and `Finish` change a flag and then call it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    SyncWithObject();
}

RoutineId Component::StartRoutine(Routine routine) {
    if (finished_ || !object_->activeInHierarchy()) {
        world().Miss(ShortTypeName(typeid(*this)) + " started a routine on the hidden object " + object_->path());
        return 0;
    }
    // Set before the start, because the routine may hide its own object at once, and
    // `StopAllRoutines` skips the scheduler without this flag.
    hasRoutines_ = true;
    return world().scheduler().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { world().scheduler().Stop(id); }

void Component::StopAllRoutines() {
    if (std::exchange(hasRoutines_, false)) world().scheduler().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineId id) const { return world().scheduler().IsRunning(id); }

// Any hook may show, hide or destroy anything, so each step looks at the state afresh.
void Component::SyncWithObject() {
    if (!awake_ && !finished_ && object_->activeInHierarchy()) {
        awake_ = true;
        world().Attempt([this] { Awake(); });
    }
    const bool shouldRun = awake_ && isActiveAndEnabled();
    if (shouldRun == running_) return;
    // Stored before the hook runs, so that a nested call from inside the hook doesn't repeat it.
    running_ = shouldRun;
    if (running_) world().Enlist(*this);
    world().Attempt([this] { running_ ? OnEnable() : OnDisable(); });
}

void Component::Finish() {
    if (std::exchange(finished_, true)) return;
    // With `finished_` set this can only disable, never wake.
    SyncWithObject();
    StopAllRoutines();
    if (awake_) world().Attempt([this] { OnDestroy(); });
}

void Component::ReportMissing(std::string_view path, const std::type_info& type) const {
    world().Miss("no " + ShortTypeName(type) + " at \"" + std::string(path) + "\" below " + object_->path());
}

}  // namespace engine
