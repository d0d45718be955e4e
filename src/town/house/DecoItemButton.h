#pragma once

#include "engine/scene/Registry.h"

/// Makes a decoration tell its name and bonus when it is tapped. Attributes: item, tipAt.
class DecoItemButton : public engine::Component {
public:
    static void Declare(engine::Handlers<DecoItemButton>& handlers);
    void Load(const engine::Attributes& attributes) override;
    void ShowToolTip();

private:
    int ItemId = 0;
    engine::Vec2 vPos;
};
