#pragma once

#include <array>

#include "battle/popups/ClearReward.h"
#include "core/ui/UIPopup.h"
#include "engine/scene/Registry.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class ResultItem;

/// The end of a run: rolls and grants the clear reward, counts it up beside the run's finds, and offers it again for
/// an ad.
class ResultPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<ResultPopup>& handlers);
    void CreateUIObj() override;
    void ShowPopup() override;

    void AdReward();
    /// Pays only once.
    void AdRewardComplete();

private:
    /// The rows before `kEggs` are the clear reward.
    enum Row { kExp, kGold, kVorna, kEggs, kMonsters, kGifts, kRows };

    void ShowRegion();
    void SetResult();
    engine::Routine CountUpRoutine();
    engine::Routine DoublingRoutine();

    std::array<engine::Ref<ResultItem>, kRows> mResultItemList;
    ClearReward mRewardDic;
    engine::Ref<engine::Label> mPopupTitleLabel;
    engine::Ref<engine::GameObject> mButton1;  ///< The ad.
    engine::Ref<engine::GameObject> mButton2;  ///< Home.
    engine::Ref<engine::Label> mButton2Text;
    engine::Ref<engine::Sprite> mMapMarkIcon;
    engine::Ref<engine::Label> mMapNameLabel;
};
