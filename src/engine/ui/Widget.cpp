/*
 * Works out a widget's size from the first source present: a set size, the parent's size less the
 * inset, or NaturalSize. The rectangle is then laid round the pivot.
 */
#include "engine/ui/Widget.h"

#include "engine/scene/Attributes.h"

namespace engine {

Vec2 Widget::size() const {
    if (size_) return *size_;
    if (!inset_) return NaturalSize();
    const GameObject* parent = object().parent();
    // An inset of (10, 20) in a parent of 400 x 300 leaves 380 x 260.
    return (parent && parent->widget() ? parent->widget()->size() : kScreenSize) - *inset_ * 2;
}

void Widget::SetSize(Vec2 size) { size_ = size; }

void Widget::ClearSize() {
    size_.reset();
    inset_.reset();
}

Rect Widget::rect() const {
    const Vec2 extent = size();
    const Vec2 corner = -extent * PivotFraction(pivot);
    return {corner, corner + extent};
}

void Widget::Load(const Attributes& attributes) {
    attributes.Read("size", size_);
    attributes.Read("inset", inset_);
    attributes.Read("pivot", pivot);
    attributes.Read("color", color);
}

}  // namespace engine
