/*
 * Scrolls by moving the object and sliding its panel's clip rectangle the opposite way, so the
 * window stays put while the content passes under it. Drags and the wheel set settling_ and feed
 * momentum_; Update then glides, pulls back what overshoots and stops at a resting speed.
 * ScrollBar reads the view's area and bounds on each update to size and place its thumb.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/Attributes.h"

namespace engine {
namespace {

// Shares of a frame.
constexpr float kFriction = 0.05f;
constexpr float kFrictionPastTheEnd = 0.35f;
constexpr float kSpring = 0.2f;
constexpr float kDragPastTheEnd = 0.4f;
constexpr float kDragSmoothing = 0.5f;

constexpr float kRestingSpeed = 0.1f;
constexpr float kWheelSpeed = 8;
constexpr float kShortestThumb = 48;

void GrowToHold(const GameObject& parent, const Transform& transform, std::optional<Rect>& bounds) {
    for (const auto& child : parent.children()) {
        if (!child->activeSelf()) continue;
        const Transform here = transform * child->localTransform();
        if (const Widget* widget = child->widget()) {
            const Rect rect = here.Bounds(widget->rect());
            if (!rect.empty()) bounds = bounds ? bounds->Union(rect) : rect;
        }
        GrowToHold(*child, here, bounds);
    }
}

}  // namespace

Rect ScrollView::bounds() {
    std::optional<Rect> content;
    GrowToHold(object(), {}, content);
    // With nothing to hold, the view's own area stands in, so there is no overshoot.
    return content ? Rect{content->min - padding_, content->max + padding_} : area();
}

Vec2 ScrollView::Overshoot() {
    const Rect view = area();
    const Rect content = bounds();
    // The move that brings the content back; content smaller than the view is held to its top
    // left. For a view from -100 to 100 in height and content from -250 to 50, y is 50.
    const float x = std::min(view.min.x - content.min.x, std::max(0.0f, view.max.x - content.max.x));
    const float y = std::max(view.max.y - content.max.y, std::min(0.0f, view.min.y - content.min.y));
    return Vec2{x, y} * Axes();
}

void ScrollView::SetDragAmount(float x, float y, bool) {
    const Rect view = area();
    const Rect content = bounds();
    const Vec2 hidden = content.size() - view.size();
    momentum_ = {};
    // For content larger than the view, 0 lines up the left or top edges and 1 the right or bottom
    // ones.
    MoveRelative(Axes() * Vec2{view.min.x - content.min.x - std::max(hidden.x, 0.0f) * x,
                               view.max.y - content.max.y + std::max(hidden.y, 0.0f) * y});
}

void ScrollView::MoveRelative(Vec2 delta) {
    if (!panel()) return;
    object().position += delta * object().scale;
    panel()->clipOffset -= delta;
}

void ScrollView::Load(const Attributes& attributes) {
    attributes.ReadEnum("movement", movement, {"vertical", "horizontal", "both"});
    attributes.Read("padding", padding_);
    if (!panel()) attributes.Fail("a scroll view needs a <Panel> on its object");
}

void ScrollView::OnDisable() {
    dragging_ = false;
    momentum_ = {};
    if (std::exchange(settling_, false)) RestrictWithinBounds();
}

void ScrollView::OnDrag(Vec2 delta) {
    dragging_ = settling_ = true;
    const Vec2 move = object().worldTransform().Inverse().Direction(delta) * Axes();
    // Past an end the content follows at 0.4 of the finger's move, while draggedThisFrame_ keeps
    // the full move.
    MoveRelative(Overshoot() == Vec2{} ? move : move * kDragPastTheEnd);
    draggedThisFrame_ += move;
}

bool ScrollView::OnWheel(float notches) {
    // One notch starts at 8 units a frame and, losing 5 percent each frame, glides a little under
    // 160.
    momentum_ += (movesVertically() ? Vec2{0, -kWheelSpeed} : Vec2{kWheelSpeed, 0}) * notches;
    settling_ = true;
    return true;
}

void ScrollView::Update() {
    const Vec2 dragged = std::exchange(draggedThisFrame_, {});
    // A finger held still adds zero moves, so the momentum halves each frame and a late release
    // doesn't fling.
    if (dragging_) momentum_ = Lerp(momentum_, dragged, kDragSmoothing);
    if (dragging_ || !settling_) return;

    MoveRelative(momentum_);
    const Vec2 overshoot = Overshoot();
    momentum_ = momentum_ * (1 - (overshoot == Vec2{} ? kFriction : kFrictionPastTheEnd));
    settling_ = momentum_.Length() > kRestingSpeed || overshoot.Length() > kRestingSpeed;
    // The last small overshoot is closed in one step, so the content rests on its edge.
    MoveRelative(settling_ ? overshoot * kSpring : overshoot);
    if (!settling_) momentum_ = {};
}

void ScrollBar::Load(const Attributes& attributes) {
    attributes.Read("view", view_);
    const GameObject* track = object().parent();
    if (!view_ || !object().widget() || !track || !track->widget()) {
        attributes.Fail("a scroll bar needs a view, a widget of its own and one on its parent");
    }
}

void ScrollBar::Update() {
    const Rect view = view_->area();
    const Rect content = view_->bounds();
    const float hidden = content.size().y - view.size().y;
    GameObject& trackObject = *object().parent();
    trackObject.pose.alpha = hidden > 1 ? 1 : 0;
    // Also keeps the division by hidden below away from zero.
    if (hidden <= 1) return;
    const Rect track = trackObject.widget()->rect();
    // A track of 400, a view of 300 and content of 1200 give a thumb of 100; very long content
    // stops at 48.
    const float length = std::max(kShortestThumb, track.size().y * view.size().y / content.size().y);
    object().widget()->SetHeight(length);
    const float amount = Clamp01((content.max.y - view.max.y) / hidden);
    object().position.y = Lerp(track.max.y - length / 2, track.min.y + length / 2, amount);
}

}  // namespace engine
