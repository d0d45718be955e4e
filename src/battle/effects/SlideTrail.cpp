/*
 * Keeps the object's last twelve screen positions, one per frame, and draws them as a stroke that
 * widens from the oldest to the newest. A still object gathers equal points, so its stroke shrinks
 * away.
 */
#include "battle/effects/SlideTrail.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"

using namespace engine;

void SlideTrail::Load(const Attributes& attributes) {
    attributes.Read("color", color);
    attributes.Read("width", mWidth);
    mBrush = world().resources().FindPicture(attributes.Get<std::string>("sprite"));
    if (!mBrush) attributes.Fail("the trail's sprite is missing");
}

void SlideTrail::Update() {
    std::shift_left(mPoints.begin(), mPoints.end(), 1);
    mPoints.back() = object().worldPosition();
}

void SlideTrail::Draw(Canvas& canvas) {
    constexpr Vec2 kBrushCenter{0.5f, 0.5f};
    // The points are already in screen space, so the object's own transform must not be applied
    // again.
    canvas.transform = {};
    canvas.Use(*mBrush, mWidth / mBrush->size.x);
    // Grows evenly from 0 at the oldest point to half the width at the newest: with width 22,
    // point 11 gets 11 and point 5 gets 5.
    const auto radiusAt = [&](std::size_t i) { return mWidth / 2 * static_cast<float>(i) / (mPoints.size() - 1); };

    // A dab of the brush at each point rounds the joints of the bands between them.
    for (std::size_t i = 1; i < mPoints.size(); ++i) {
        const Vec2 from = mPoints[i - 1];
        const Vec2 to = mPoints[i];
        canvas.Quad(Rect::Around(to, Vec2{2, 2} * radiusAt(i)), kWholePicture, color);
        // Equal points have no direction, and the next line would divide by zero.
        if (from == to) continue;
        // A unit vector at right angles to the step.
        const Vec2 side = Vec2{from.y - to.y, to.x - from.x} / Distance(from, to);
        canvas.Corner(from - side * radiusAt(i - 1), kBrushCenter, color);
        canvas.Corner(to - side * radiusAt(i), kBrushCenter, color);
        canvas.Corner(to + side * radiusAt(i), kBrushCenter, color);
        canvas.Corner(from + side * radiusAt(i - 1), kBrushCenter, color);
    }
}
