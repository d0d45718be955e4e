/*
 * Follows a target object and draws a shaded surround with the window's own picture on top.
 */
#include "town/lisa/Spotlight.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"

void Spotlight::Load(const engine::Attributes& attributes) {
    Sprite::Load(attributes);
    attributes.Read("target", targetPath_);
    attributes.Read("offset", offset_);
    attributes.Read("shade", shade_);
}

void Spotlight::Update() {
    if (targetPath_.empty()) return;
    if (const engine::GameObject* target = world().root().Find(targetPath_)) {
        object().SetWorldPosition(target->worldPosition() + offset_);
    } else {
        // The exchange empties the path as it is reported, so a missing target is reported once
        // and the window then stays where it is.
        world().Miss("a tutorial points at " + std::exchange(targetPath_, {}) + ", which isn't there");
    }
}

void Spotlight::Draw(engine::Canvas& canvas) {
    const auto [low, high] = rect();
    const auto [far, top] = engine::kScreenSize * 2;
    canvas.Use(*world().resources().FindPicture("white"), 1);
    // Two full-width bands lie below and above the window, and two side pieces fill only the
    // height between them. Nothing overlaps, so a translucent shade is not laid on twice. The
    // outer edges are two screen sizes away, to cover the screen when the window is off centre.
    for (const engine::Rect& side :
         {engine::Rect{{-far, -top}, {far, low.y}}, engine::Rect{{-far, high.y}, {far, top}},
          engine::Rect{{-far, low.y}, {low.x, high.y}}, engine::Rect{{high.x, low.y}, {far, high.y}}}) {
        canvas.Quad(side, engine::kWholePicture, shade_);
    }
    Sprite::Draw(canvas);
}
