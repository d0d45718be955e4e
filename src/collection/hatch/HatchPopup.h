#pragma once

#include "core/ui/UIPopup.h"

namespace engine {
class Animator;
class Sprite;
}  // namespace engine

/// The egg of the hatch screen: it takes the player's hits, wobbles and cracks.
class HatchPopup : public UIPopup {
public:
    void CreateUIObj() override;
    void ShowPopup() override;
    void ClosePopup() override;
    /// Wobbles the egg, unless it is wobbling already.
    void EggHitAni();

    void Update() override;

private:
    void TakePlayerHits();
    engine::Routine WobbleRoutine();

    engine::Ref<engine::Sprite> eggImg;
    engine::Ref<engine::Sprite> eggLine;
    engine::Ref<engine::Animator> mEggAni;
    engine::Ref<engine::GameObject> mChips;
    bool bAni = false;
    float nextValue = -1;  ///< The next wobble, in degrees.
};
