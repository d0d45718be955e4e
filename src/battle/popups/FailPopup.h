#pragma once

#include "core/ui/UIPopup.h"
#include "engine/scene/Registry.h"

namespace engine {
class Label;
}

/// Shown when the whole team is down: revive it for Vorna or an ad, or go home.
class FailPopup : public UIPopup {
public:
    static constexpr int kRevivalPrice = 30;

    static void Declare(engine::Handlers<FailPopup>& handlers);
    void CreateUIObj() override;
    void ShowPopup() override;

    void VornaRetry();
    void RewardVideo();

private:
    engine::Ref<engine::Label> mTitleLabel;
    engine::Ref<engine::Label> mButton1Text;
    engine::Ref<engine::Label> mButton2Text;
    engine::Ref<engine::Label> mButton3Text;
};
