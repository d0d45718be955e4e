#pragma once

#include <array>

#include "engine/ui/Widget.h"

namespace engine {
struct Picture;
}

/// A tapering stroke along the way that its object has just come. Attributes: sprite (the brush), width, color.
class SlideTrail : public engine::Widget {
public:
    void Load(const engine::Attributes& attributes) override;
    void OnEnable() override { mPoints.fill(object().worldPosition()); }
    void Update() override;
    void Draw(engine::Canvas& canvas) override;

private:
    const engine::Picture* mBrush = nullptr;
    float mWidth = 0;
    std::array<engine::Vec2, 12> mPoints;  ///< On the screen, one for each frame, the newest last.
};
