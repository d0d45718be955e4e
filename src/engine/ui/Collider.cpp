/*
 * Finds the area from an explicit size first, then from the widget; with neither it is a
 * zero-sized rect at center.
 */
#include "engine/ui/Collider.h"

#include "engine/scene/Attributes.h"
#include "engine/ui/Widget.h"

namespace engine {

Rect Collider::area() const {
    const Widget* widget = object().widget();
    return size || !widget ? Rect::Around(center, size.value_or(Vec2{})) : widget->rect();
}

void Collider::Load(const Attributes& attributes) {
    attributes.Read("size", size);
    attributes.Read("center", center);
}

}  // namespace engine
