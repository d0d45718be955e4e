/*
 * A popup that is filled for one region as it opens, and closed through a handler registered under
 * the name ExitPopup.
 */
#pragma once

#include "core/ui/UIPopup.h"
#include "data/GameEnums.h"
#include "engine/scene/Registry.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// Tells the player that a region has opened.
class NewWorldPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<NewWorldPopup>& handlers);
    void CreateUIObj() override;
    // Text and picture are set before the popup opens, so the notice appears already filled.
    void ShowNewWorldPopup(RegionType r);
    void ExitPopup() { ClosePopup(); }

private:
    engine::Ref<engine::Label> mTitleLabel;
    engine::Ref<engine::Label> mExplainLabel;
    engine::Ref<engine::Sprite> mIsland;
};
