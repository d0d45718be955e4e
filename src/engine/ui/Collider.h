#pragma once

#include <optional>

#include "engine/scene/Component.h"

namespace engine {

/// An area that catches the finger, and so keeps it from whatever lies behind. An object has at most one.
///
/// Attributes: size and center; without a size it covers the object's widget.
class Collider : public Component {
public:
    Vec2 center;
    std::optional<Vec2> size;

    /// In the object's own space.
    virtual Rect area() const;

    virtual void OnPress(bool /*down*/) {}
    virtual void OnTap() {}
    /// Whether a drag that starts on this collider or on one below it belongs to this one, and is no tap.
    virtual bool TakesDrags() const { return false; }
    /// A finger came down that may become this collider's drag.
    virtual void OnGrab() {}
    virtual void OnDrag(Vec2 /*delta*/) {}
    virtual void OnDragEnd() {}
    /// Gives whether the wheel was used; if not, the colliders above are asked.
    virtual bool OnWheel(float /*notches*/) { return false; }

    void Load(const Attributes& attributes) override;
};

}  // namespace engine
