#pragma once

#include "engine/ui/Collider.h"

/// Lets the player drag the town's backdrop sideways, also by its furniture. Attribute: maxX ("least most").
class TownScroll : public engine::Collider {
public:
    void Load(const engine::Attributes& attributes) override;
    bool TakesDrags() const override { return true; }
    void OnGrab() override;
    void OnDrag(engine::Vec2 delta) override;

private:
    engine::Vec2 vTouchPos;
    engine::Vec2 vLastBgPos;
    engine::Vec2 vMaxX;
};
