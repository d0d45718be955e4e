#pragma once

#include "core/ui/UIPopup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

/// The gauge over the monster book: how many of its kinds the player has ever owned.
class MonsterBookUI : public UIPopup {
public:
    void CreateUIObj() override;
    void ShowPopup() override;

private:
    engine::Ref<engine::Panel> mGaugePanel;
    engine::Ref<engine::Sprite> mMarker;
    engine::Ref<engine::GameObject> mFullMarker;
    engine::Ref<engine::Label> mPercentLabel;
    engine::Ref<engine::Label> mCountLabel;
};
