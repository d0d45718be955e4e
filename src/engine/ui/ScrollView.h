#pragma once

#include "engine/ui/Collider.h"
#include "engine/ui/Panel.h"

namespace engine {

/// Scrolls the children of the `Panel` on its object by drag, momentum and wheel, and springs back at the ends.
/// Scrolling moves the object one way and the panel's clip offset the other, so the view stays where it is.
/// Content that is smaller than the view rests at the top left. The whole view catches the finger.
///
/// Attributes: movement (vertical, horizontal, both), padding (round the content).
class ScrollView : public Collider {
public:
    enum class Movement { Vertical, Horizontal, Unrestricted };

    Movement movement = Movement::Vertical;

    /// Null when the object has none.
    Panel* panel() const { return object().panel(); }
    bool movesHorizontally() const { return movement != Movement::Vertical; }
    bool movesVertically() const { return movement != Movement::Horizontal; }
    Vec2 padding() const { return padding_; }
    bool isDragging() const { return dragging_; }
    /// How far the content moves by itself in a frame.
    Vec2 momentum() const { return momentum_; }
    /// Dragged, gliding or springing back.
    bool isMoving() const { return settling_; }

    /// The rectangle round the content, in the object's own space: by default round the active widgets.
    virtual Rect bounds();
    /// Shows the content from (0, 0), its top left, to (1, 1), its bottom right.
    virtual void SetDragAmount(float x, float y, bool updateScrollbars);
    void ResetPosition() { SetDragAmount(0, 0, true); }
    /// Moves the content by `delta`, whatever its limits.
    void MoveRelative(Vec2 delta);
    /// Brings the content back within its limits at once.
    void RestrictWithinBounds() { MoveRelative(Overshoot()); }

    Rect area() const override { return panel() ? panel()->clipRect() : Rect{}; }
    void Load(const Attributes& attributes) override;
    /// Momentum and spring; an override calls it.
    void Update() override;
    void OnDisable() override;
    bool TakesDrags() const override { return true; }
    void OnGrab() override { momentum_ = {}; }
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override { dragging_ = false; }
    bool OnWheel(float notches) override;

private:
    Vec2 Axes() const { return {movesHorizontally() ? 1.0f : 0.0f, movesVertically() ? 1.0f : 0.0f}; }
    /// The move that would bring the content back within its limits.
    Vec2 Overshoot();

    Vec2 padding_;
    Vec2 momentum_;
    Vec2 draggedThisFrame_;
    bool dragging_ = false;
    bool settling_ = false;
};

/// The thumb of a vertical scroll view, on a child of the widget that is its track. Hidden when all content shows.
///
/// Attributes: view (the scroll view's path).
class ScrollBar : public Component {
public:
    void Load(const Attributes& attributes) override;
    void Update() override;

private:
    Ref<ScrollView> view_;
};

}  // namespace engine
