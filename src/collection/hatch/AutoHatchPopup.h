/*
 * Declares a popup that binds its widgets once and is refilled with the slots of whichever
 * incubator kind is shown.
 */
#pragma once

#include <array>

#include "core/ui/UIPopup.h"
#include "data/GameEnums.h"
#include "engine/scene/Registry.h"
#include "player/Limits.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class AutoHatchBox;

/// The three timed slots of one kind of incubator.
class AutoHatchPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<AutoHatchPopup>& handlers);

    void CreateUIObj() override;
    using UIPopup::ShowPopup;
    void ShowPopup(AutoHatchType type);
    void ExitPopup();

private:
    engine::Ref<engine::Label> mTitleLabel;
    engine::Ref<engine::Sprite> mEmblem;
    // Box `n` shows slot `n` of the kind last passed to `ShowPopup`.
    std::array<engine::Ref<AutoHatchBox>, kAutoHatchSlotsPerType> mHatchBoxes;
};
