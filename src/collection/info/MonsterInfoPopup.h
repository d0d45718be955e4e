#pragma once

#include "collection/CollectionTypes.h"
#include "core/ui/UIPopup.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"

struct Monster_InvenData;
class SkillPager;
class StatBlock;

/// The full page of an owned monster, or of an entry of the monster book.
class MonsterInfoPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<MonsterInfoPopup>& handlers);

    void CreateUIObj() override;
    using UIPopup::ShowPopup;
    /// `index` is into the book for `MonsterBook`, and otherwise into the player's monsters.
    void ShowPopup(InfoShowType showType, int index);

    void SkillUpgradeButton();
    void LevelUpButton();
    void ShowStoryPopup();
    void CloseStroyPopup();

    void OnDisable() override;

private:
    /// A monster that is not `known` shows as a shadow, without its values and story.
    void ShowFigure(const Monster_InvenData& monster, bool known);
    void StatSetting(const Monster_InvenData& monster, bool known);
    void ShowProgress(const Monster_InvenData& monster, bool inBook);
    engine::Routine BlockFadeIn();

    engine::Ref<engine::Skeleton> mFigure;
    engine::Ref<engine::Sprite> mStill;
    engine::Ref<engine::Sprite> mBlock;
    engine::Ref<engine::Label> mName;
    engine::Ref<engine::Label> mLevel;
    engine::Ref<engine::Label> mTranscendence;
    engine::Ref<engine::Label> mNextLevel;
    engine::Ref<engine::Panel> mExpPanel;
    engine::Ref<StatBlock> mStats;
    engine::Ref<SkillPager> mSkill;
    engine::Ref<engine::GameObject> mSkillUpButton;
    engine::Ref<engine::GameObject> mGrowthButton;
    engine::Ref<engine::Label> mGrowthLabel;
    engine::Ref<engine::GameObject> mStoryButton;
    engine::Ref<engine::GameObject> mStoryPopup;
    engine::Ref<engine::ScrollView> mStoryView;
    engine::Ref<engine::Label> mStoryText;
    int monsterId = 0;
    int currentInvenId = 0;
};
