#pragma once

#include "engine/anim/Clip.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays named clips on the poses of its object and those below it. A curve's target is a path; none, or "root", is
/// the object itself. A clip that doesn't loop holds its last pose.
///
/// Attributes: clips (a <Clips> file; or it holds its <Clip>s itself), play (the state that starts whenever the object
/// is shown; by default the first own clip if that is the only one).
class Animator : public Component {
public:
    /// Takes the clips of another file, and plays the default state if they have it.
    void SetClips(const std::string& path);
    /// Starts a state from its beginning; an unknown name is a miss.
    void Play(std::string_view state);
    /// Takes the poses back to rest.
    void Stop();
    const std::string& state() const { return state_; }
    bool playing() const { return clip_ && (clip_->loop || time_ < clip_->length); }

    void Load(const Attributes& attributes) override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    void ResetPoses() const;
    void ApplyPoses() const;

    std::shared_ptr<const ClipSet> clips_;
    std::string defaultState_;
    std::string state_;
    const Clip* clip_ = nullptr;
    /// One for each curve of the clip.
    std::vector<Ref<GameObject>> targets_;
    float time_ = 0;
};

}  // namespace engine
