/*
 * Swings the alpha from one value to the other and back, on a clock that wraps after both ways.
 */
#include "engine/anim/TweenAlpha.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"

namespace engine {

void TweenAlpha::Load(const Attributes& attributes) {
    attributes.Read("from", from_);
    attributes.Read("to", to_);
    attributes.Read("duration", duration_);
    if (duration_ <= 0) attributes.Fail("the duration must be above 0");
}

void TweenAlpha::Update() {
    time_ = std::fmod(time_ + world().deltaTime(), 2 * duration_);
    // With a duration of 2, time 3 gives 1 - |1.5 - 1| = 0.5, halfway back.
    object().pose.alpha = Lerp(from_, to_, Eased(Ease::InOutSine, 1 - std::abs(time_ / duration_ - 1)));
}

}  // namespace engine
