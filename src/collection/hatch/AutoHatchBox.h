#pragma once

#include "data/GameEnums.h"
#include "engine/scene/Registry.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
struct AutoHatch_Data;

/// One timed slot: empty, counting down, or ready to hand out what its egg held.
class AutoHatchBox : public engine::Component {
public:
    static void Declare(engine::Handlers<AutoHatchBox>& handlers);

    void CreateUIObj();
    /// Shows the slot `n` of that kind.
    void SetBox(int n, AutoHatchType type);

    /// Leads to the choice of an egg.
    void PlusButton();
    /// Collects a ready egg, or offers an ad to finish a running one.
    void HatchButtonClick();

    void Update() override;

private:
    AutoHatch_Data& Slot() const;
    void ShowEgg();
    void ShowProgress();
    void Collect();

    engine::Ref<engine::Sprite> mEggImg;
    engine::Ref<engine::Sprite> mStar;
    engine::Ref<engine::GameObject> mPlus;
    engine::Ref<engine::GameObject> mReadyEffect;
    engine::Ref<engine::Label> mTimeLabel;
    engine::Ref<engine::Sprite> mButton;
    engine::Ref<engine::Label> mButtonText;
    int invenNum = 0;  ///< The slot's index in the player's list of all six.
    AutoHatchType eHatchType = AutoHatchType::None;
};
