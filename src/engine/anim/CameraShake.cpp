#include "engine/anim/CameraShake.h"

#include "engine/scene/Attributes.h"

namespace engine {

void CameraShake::Shake() {
    rattle_.Kill();
    zoom_.Kill();
    rattle_ = tween::Shake(*this, object(), amount_, length_);
    // Closing in by as much as the view moves keeps its edges out of sight.
    const float zoom = 1 + 2 * amount_ / kScreenSize.x;
    zoom_ = tween::Value(*this, zoom, 1, length_, [this](float scale) { object().pose.scale = {scale, scale}; });
    zoom_.SetEase(Ease::Linear);
}

void CameraShake::Load(const Attributes& attributes) {
    attributes.Read("amount", amount_);
    attributes.Read("length", length_);
}

}  // namespace engine
