/*
 * Turns a widget's area on screen into the margins that make a web view cover it.
 */
#include "services/web/WebView.h"

#include "engine/ui/Widget.h"

ScreenMargins MarginsRound(const engine::Widget& frame) {
    const engine::Rect area = frame.object().worldTransform().Bounds(frame.rect());
    const engine::Vec2 low = area.min - engine::kScreenRect.min;
    const engine::Vec2 high = engine::kScreenRect.max - area.max;
    const auto pixels = [](float length) { return static_cast<int>(std::lround(length)); };
    // Y grows upwards, so the top margin comes from high.y and the bottom one from low.y.
    return {pixels(low.x), pixels(high.y), pixels(high.x), pixels(low.y)};
}

void WebView::Cover(const engine::Widget& frame) {
    const auto [left, top, right, bottom] = MarginsRound(frame);
    SetMargins(left, top, right, bottom);
}
