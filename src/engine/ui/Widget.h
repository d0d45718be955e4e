#pragma once

#include <optional>

#include "engine/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Canvas;

/// A rectangle on an object, and the base of everything that is drawn. By itself it only gives the object a size.
///
/// Attributes: size, pivot, color, and inset ("x y": the size is the parent widget's less this margin on each side).
class Widget : public Component {
public:
    /// Tints this widget alone; the object's `alpha` also fades its children.
    Color color;
    Pivot pivot = Pivot::Center;

    Vec2 size() const;
    void SetSize(Vec2 size);
    float width() const { return size().x; }
    float height() const { return size().y; }
    void SetWidth(float width) { SetSize({width, height()}); }
    void SetHeight(float height) { SetSize({width(), height}); }
    /// In the object's own space.
    Rect rect() const;

    virtual void Draw(Canvas&) {}
    void Load(const Attributes& attributes) override;
    Widget* AsWidget() override { return this; }

protected:
    /// The size while none is set.
    virtual Vec2 NaturalSize() const { return {}; }
    bool hasSize() const { return size_ || inset_; }
    void ClearSize();

private:
    std::optional<Vec2> size_;
    std::optional<Vec2> inset_;
};

}  // namespace engine
