/*
 * Runs one clip at a time on a group of objects. Play looks the clip up and pairs each of its
 * curves with a target, Update moves the time on and poses the targets again, and Stop undoes
 * both. `clip_` points into the set that `clips_` holds, and `targets_` runs parallel to the
 * clip's curves, so these have to change together.
 */
#include "engine/anim/Animator.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"
#include "engine/scene/loader/Resources.h"

namespace engine {

void Animator::SetClips(const std::string& path) {
    // The old set may be freed below, so `clip_` must let go of it first.
    Stop();
    world().Attempt([&] { clips_ = world().resources().Shared<ClipSet>(path); });
    if (clips_ && clips_->Find(defaultState_)) Play(defaultState_);
}

void Animator::Play(std::string_view state) {
    // Copied first, since `state` may be a view of `state_`, which Stop clears.
    const std::string name(state);
    Stop();
    clip_ = clips_ ? clips_->Find(name) : nullptr;
    if (!clip_) return world().Miss("no animation \"" + name + "\" on " + object().path());
    state_ = name;
    for (const Curve& curve : clip_->curves) {
        targets_.push_back(Child(curve.target.empty() || curve.target == "root" ? "." : curve.target));
    }
    ApplyPoses();
}

void Animator::Stop() {
    ResetPoses();
    targets_.clear();
    state_.clear();
    clip_ = nullptr;
    time_ = 0;
}

void Animator::Load(const Attributes& attributes) {
    ClipSet own;
    own.Read(attributes);
    if (own.clips.size() == 1) defaultState_ = own.clips.begin()->first;
    attributes.Read("play", defaultState_);
    const auto path = attributes.Get<std::string>("clips");
    if (!own.clips.empty()) clips_ = std::make_shared<ClipSet>(std::move(own));
    if (!path.empty()) clips_ = world().resources().Shared<ClipSet>(path);
}

void Animator::OnEnable() {
    if (!clip_ && clips_ && !defaultState_.empty()) Play(defaultState_);
}

void Animator::Update() {
    if (!playing()) return;
    time_ += world().deltaTime();
    // With a length of 2, a time of 2.5 becomes 0.5 in a loop and stays at 2 otherwise.
    time_ = clip_->loop ? std::fmod(time_, clip_->length) : std::min(time_, clip_->length);
    // Curves add to a pose, so without the reset each frame would pile up on the last.
    ResetPoses();
    ApplyPoses();
}

void Animator::ResetPoses() const {
    for (GameObject* target : targets_) {
        if (target) target->pose = {.brightness = target->pose.brightness};
    }
}

void Animator::ApplyPoses() const {
    for (std::size_t i = 0; i < targets_.size(); ++i) {
        if (targets_[i]) clip_->curves[i].Apply(time_, clip_->length, targets_[i]->pose);
    }
}

}  // namespace engine
