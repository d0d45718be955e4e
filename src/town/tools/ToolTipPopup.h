#pragma once

#include "core/ui/UIPopup.h"

/// A note with an item's name and description, which any tap puts away.
class ToolTipPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<ToolTipPopup>& handlers);
    void ShowToolTip(int itemId, float vPos_x, float vPos_y);
    void ExitPopup();
};
