#pragma once

#include "engine/ui/Widget.h"

namespace engine {

/// Groups the objects below it; with a size it shows only what lies inside its clip rectangle.
///
/// Attributes: size, center, clipOffset.
class Panel : public Component {
public:
    Vec2 clipCenter;
    Vec2 clipSize;
    /// Slides the clip rectangle over the content, which reveals a bar or scrolls a list.
    Vec2 clipOffset;

    bool clips() const { return clipSize != Vec2{}; }
    float width() const { return clipSize.x; }
    float height() const { return clipSize.y; }
    /// In the object's own space, the offset included.
    Rect clipRect() const { return Rect::Around(clipCenter + clipOffset, clipSize); }

    void Load(const Attributes& attributes) override;
    Panel* AsPanel() override { return this; }
};

}  // namespace engine
