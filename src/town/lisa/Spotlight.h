#pragma once

#include "engine/ui/Sprite.h"

/// A window frame that darkens the whole screen round itself, and keeps to a live object with its children.
///
/// Attributes, besides a sprite's: target (a path from the top of the tree; without one the window stays where it is),
/// offset (of the window from the target), shade (which the frame's picture must match at its edges).
class Spotlight : public engine::Sprite {
public:
    void Load(const engine::Attributes& attributes) override;
    void Update() override;
    void Draw(engine::Canvas& canvas) override;

private:
    std::string targetPath_;
    engine::Vec2 offset_;
    engine::Color shade_;
};
