/*
 * Moves the backdrop by half the pointer's sideways travel since the grab, so a drag of 200 shifts
 * it by 100, within the limits read at load.
 */
#include "town/house/TownScroll.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/Input.h"
#include "town/hub/PopupUIWnd.h"

namespace {

constexpr float kDragRatio = 0.5f;

}  // namespace

void TownScroll::Load(const engine::Attributes& attributes) {
    Collider::Load(attributes);
    attributes.Read("maxX", vMaxX);
}

void TownScroll::OnGrab() {
    vTouchPos = world().input().pointer();
    vLastBgPos = object().position;
}

void TownScroll::OnDrag(engine::Vec2) {
    if (PopupUIWnd::instance().HasOpenPopup()) return;
    const float travel = world().input().pointer().x - vTouchPos.x;
    // The limits are x for the least and y for the most, and clamp needs them in that order.
    object().position.x = std::clamp(vLastBgPos.x + travel * kDragRatio, vMaxX.x, vMaxX.y);
}
