#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine
struct TData_AchievementPhase;

/// One row of the diary: an achievement's goal, how far it has come, and the button that claims its reward.
class AchieveScrollItem : public engine::Component {
public:
    static void Declare(engine::Handlers<AchieveScrollItem>& handlers);
    void Load(const engine::Attributes&) override { CreateUIObj(); }
    void CreateUIObj();
    /// `number` is the achievement's position in its table.
    void SetItem(int number);
    void Refresh();
    void OnClickAchieveButton();

    int achieveNum = 0;
    /// The progress shown.
    int achieveValue = 0;

private:
    void ShowProgress(const TData_AchievementPhase& phase);

    engine::Ref<engine::Sprite> mBack;
    engine::Ref<engine::Label> mTitle;
    engine::Ref<engine::GameObject> mDailyTag;
    engine::Ref<engine::Label> mExplain;
    engine::Ref<engine::Label> mCount;
    engine::Ref<engine::GameObject> mGauge;
    engine::Ref<engine::Sprite> mGaugeFill;
    engine::Ref<engine::GameObject> mBox;
    engine::Ref<engine::Sprite> mRewardIcon;
    engine::Ref<engine::Label> mRewardAmount;
    engine::Ref<engine::Button> mButton;
    engine::Ref<engine::Sprite> mButtonFace;
    engine::Ref<engine::GameObject> mStamp;
};
