#pragma once

#include "core/ui/UIPopup.h"
#include "engine/scene/Registry.h"

namespace engine {
class Label;
}

/// Offers auto-attack items to a player who has none: a few for premium currency, or one for an ad.
class AutoPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<AutoPopup>& handlers);

    void CreateUIObj() override;
    void ShowPopup() override;

    void VornaButton();
    void AdButton();
    void CancelButton();
    /// The ad has been watched: gives its item and switches auto attack on with it.
    static void AdRewardComplete();

    engine::Ref<engine::Label> mTitleLabel;
    engine::Ref<engine::Label> mButtonText1;
    engine::Ref<engine::Label> mButtonText2;
    engine::Ref<engine::Label> mButtonText3;
    int vornaValue = 0;  ///< How many items a purchase gives.
};
