#pragma once

#include "core/ui/UIPopup.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/Label.h"

/// Celebrates the player's new rank, and then shows its reward. Attribute: speed (of the rays, in degrees a second).
class RankUpPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<RankUpPopup>& handlers);
    void Load(const engine::Attributes& attributes) override { attributes.Read("speed", fSpeed); }
    void CreateUIObj() override;
    void ShowPopup() override;
    /// Goes on to the reward, which the rank-up has granted already.
    void PopupClose();
    void Update() override;

private:
    float fSpeed = 100;
    float zRotationValue = 0;
    engine::Ref<engine::Animator> mAni;
    engine::Ref<engine::GameObject> mEffectImg;
    engine::Ref<engine::Label> mRankText;
    engine::Ref<engine::Label> mConfirmButtonText;
};
