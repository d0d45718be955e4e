#pragma once

#include <array>
#include <vector>

#include "collection/CollectionTypes.h"
#include "core/ui/UIPopup.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

class MonsterFace;
class SimplePartyInfoPopup;
class SkillPager;
class StatBlock;

/// The card of one owned monster over a list, with the buttons that the list offers for it.
class SimpleInfoPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<SimpleInfoPopup>& handlers);

    void CreateUIObj() override;
    /// Comes before each `ShowPopup`.
    void SetButton(InfoShowType showType, const QuickInfoLabels& labels);
    using UIPopup::ShowPopup;
    void ShowPopup(int invenId);
    /// Makes room under the card for what the monster would do to the edited team.
    void ShowSimplePartyInfo();
    /// After an ad has healed monster `invenId`: if the card shows it, its figures catch up and the ad's button leaves;
    /// a monster healed to the full loses both heal buttons and is told so, as the paid heal tells.
    void ShowHealed(int invenId);

    void ChooseButton();
    void InfoButton();
    void LevelUpButton();
    void VornaHpButton();
    void RewardAdButton();

private:
    engine::Routine ButtonsRoutine();

    engine::Ref<engine::Label> mName;
    engine::Ref<engine::Label> mLevel;
    engine::Ref<engine::Label> mNextLevel;
    engine::Ref<engine::Panel> mExpPanel;
    engine::Ref<MonsterFace> mFace;
    engine::Ref<StatBlock> mStats;
    engine::Ref<SkillPager> mSkill;
    engine::Ref<SimplePartyInfoPopup> mSimplePartyInfoPopup;
    engine::Ref<engine::Grid> mButtonGrid;
    std::array<engine::Ref<engine::GameObject>, std::tuple_size_v<QuickInfoLabels>> mButton;
    std::vector<engine::Ref<engine::GameObject>> useButtonList;
    engine::Vec2 mOwnPosition;
    int currentInvenId = 0;
    InfoShowType mInfoShowType = InfoShowType::Inventory;
};
