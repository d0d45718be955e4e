/*
 * Runs the card of one owned monster and its row of buttons. SetButton has to come first: it puts
 * the card back in its place and gathers the buttons that have a caption, still hidden.
 * ShowPopup(int) then fills in the figures and starts the routine that reveals those buttons one
 * by one. Presses act on currentInvenId, except that a choice from the inventory takes its monster
 * from EquipManager.
 */
#include "collection/info/SimpleInfoPopup.h"

#include <fmt/format.h>

#include "collection/CollectionHost.h"
#include "collection/grid/InventoryPopup.h"
#include "collection/info/MonsterFace.h"
#include "collection/info/NextGrowth.h"
#include "collection/info/SkillPager.h"
#include "collection/info/StatBlock.h"
#include "collection/team/EquipManager.h"
#include "collection/team/SimplePartyInfoPopup.h"
#include "core/ui/Dialogs.h"
#include "data/DesignerConfig.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "services/AdManager.h"

using namespace engine;

namespace {

constexpr Vec2 kButtonsPosition{0, -190};
constexpr Vec2 kButtonsUnderPreview{0, -500};
constexpr Vec2 kCardOverPreview{0, 100};
constexpr float kGaugeWidth = 370;
constexpr float kFirstButtonDelay = 0.1f;
constexpr float kNextButtonDelay = 0.05f;
// Places in mButton, and so in the captions given to SetButton. A list that offers the heals has
// to caption them at these places, since ShowHealed takes the buttons away by index.
constexpr std::size_t kPaidHealButton = 3;
constexpr std::size_t kAdHealButton = 4;

}  // namespace

void SimpleInfoPopup::Declare(Handlers<SimpleInfoPopup>& handlers) {
    handlers.Add("ChooseButton", &SimpleInfoPopup::ChooseButton);
    handlers.Add("InfoButton", &SimpleInfoPopup::InfoButton);
    handlers.Add("LevelUpButton", &SimpleInfoPopup::LevelUpButton);
    handlers.Add("VornaHpButton", &SimpleInfoPopup::VornaHpButton);
    handlers.Add("RewardAdButton", &SimpleInfoPopup::RewardAdButton);
}

void SimpleInfoPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    // Kept before anything moves the card, because ShowSimplePartyInfo overwrites the position and
    // SetButton needs the scene's own one to return to.
    mOwnPosition = mGo->position;
    Bind(mName, "PopupBack/TitleBg/MonsterNameLabel");
    Bind(mFace, "PopupBack/CharInfo/IconFrame");
    Bind(mLevel, "PopupBack/CharInfo/LvLabel");
    Bind(mNextLevel, "PopupBack/CharInfo/NextLvLabel");
    Bind(mExpPanel, "PopupBack/CharInfo/ExpGauge/ExpPanel");
    Bind(mStats, "PopupBack/StatInfo");
    Bind(mSkill, "PopupBack/SkillBg");
    Bind(mButtonGrid, "Buttons");
    for (std::size_t n = 0; n < mButton.size(); ++n) Bind(mButton[n], fmt::format("Buttons/Button ({})", n));
    Bind(mSimplePartyInfoPopup, "SimplePartyInfo");
    mSimplePartyInfoPopup->CreateUIObj();
}

void SimpleInfoPopup::SetButton(InfoShowType showType, const QuickInfoLabels& labels) {
    CreateUIObj();
    // The card is reused, so it may still stand where ShowSimplePartyInfo moved it, with the
    // preview open. The next three steps undo that.
    mGo->position = mOwnPosition;
    mButtonGrid->object().position = kButtonsPosition;
    mSimplePartyInfoPopup->ClosePopup();
    mInfoShowType = showType;

    useButtonList.clear();
    for (std::size_t n = 0; n < mButton.size(); ++n) {
        mButton[n]->SetActive(false);
        // An empty caption leaves its button hidden and out of the list. Captions at 0, 1 and 4
        // give a list of three buttons, revealed in that order.
        if (labels[n].empty()) continue;
        mButton[n]->GetComponentInChildren<Label>()->SetText(labels[n]);
        useButtonList.push_back(mButton[n]);
    }
}

void SimpleInfoPopup::ShowPopup(int invenId) {
    CreateUIObj();
    const Monster_InvenData& monster = User::instance().mMonsterInvenList.at(invenId);
    currentInvenId = invenId;
    mName->SetText(ConstUtil::GetMonsterName(monster.Id));
    mFace->Show(PortraitOf(monster));
    mLevel->SetText(fmt::format("Lv. {}", monster.Lv));
    mNextLevel->SetText(NextLevelText(monster));
    // Shifts the clip left by the missing share of the gauge: a share of 0.25 gives -0.75 * 370 =
    // -277.5, and a full one gives 0.
    mExpPanel->clipOffset = {(ExpShare(monster) - 1) * kGaugeWidth, 0};
    mStats->Show(monster);
    mSkill->Show(monster.SkillId, monster.SkillLv);

    ShowPopup();
    // Ends a reveal left over from an earlier showing, so that two routines do not walk the same
    // list.
    StopAllRoutines();
    StartRoutine(ButtonsRoutine());
}

Routine SimpleInfoPopup::ButtonsRoutine() {
    co_await Seconds(kFirstButtonDelay);
    // The size is read again on each turn, so the index stays in range when ShowHealed shortens
    // the list between two reveals.
    for (std::size_t n = 0; n < useButtonList.size(); ++n) {
        useButtonList[n]->SetActive(true);
        mButtonGrid->Reposition();
        co_await Seconds(kNextButtonDelay);
    }
}

void SimpleInfoPopup::ShowSimplePartyInfo() {
    mButtonGrid->object().position = kButtonsUnderPreview;
    mGo->position = kCardOverPreview;
    mSimplePartyInfoPopup->ShowPopup();
}

void SimpleInfoPopup::ShowHealed(int invenId) {
    // The id alone is not enough: currentInvenId starts at 0, and before the first set-up mStats
    // is not bound yet.
    if (invenId != currentInvenId || !mStats) return;
    const Monster_InvenData& monster = User::instance().mMonsterInvenList.at(invenId);
    mStats->Show(monster);
    const bool full = monster.Hp >= monster.MaxHp;
    const auto leave = [this](std::size_t n) {
        mButton[n]->SetActive(false);
        // Hiding the button would not be enough, as a ButtonsRoutine still under way would turn it
        // on again from the list.
        std::erase(useButtonList, mButton[n]);
    };
    leave(kAdHealButton);
    if (full) leave(kPaidHealButton);
    mButtonGrid->Reposition();
    if (full) Tell("UI_Recovery_Complete");
}

void SimpleInfoPopup::ChooseButton() {
    // From a team slot the choice leads on to the picker; from the inventory it puts
    // EquipManager's candidate into the slot and returns to the team. Other show types do nothing.
    if (mInfoShowType == InfoShowType::Team) {
        CollectionHost::current().ShowMonsterSelectPopup();
    } else if (mInfoShowType == InfoShowType::Inventory) {
        EquipManager::instance().EquipMonster();
        CollectionHost::current().ShowTeamInfoPopup();
    }
}

void SimpleInfoPopup::InfoButton() { CollectionHost::current().ShowInfoPopup(currentInvenId, false); }

void SimpleInfoPopup::LevelUpButton() { OpenGrowthRoom(currentInvenId); }

void SimpleInfoPopup::VornaHpButton() {
    User& user = User::instance();
    Monster_InvenData& monster = user.mMonsterInvenList.at(currentInvenId);
    const float price = DesignerConfig::Value(ConfigRow::HealPrice);
    // Both refusals come before the first change, so a refused press costs nothing. With too
    // little Vorna, a monster at full health still gets the message about the price.
    if (price > static_cast<float>(user.mUserData.Vorna)) return Tell("UI_Shop_NotEnough_Vorna2");
    if (monster.Hp >= monster.MaxHp) return Tell("UI_Error_Max_MonsterHP");

    // The charge and the heal are both made before Save, so that one save covers the two.
    user.mUserData.Vorna -= RoundToInt(price);
    monster.Die = false;
    monster.Hp = monster.MaxHp;
    CollectionHost::current().MainGrid().RefreshInventory();
    Tell("UI_Recovery_Complete");
    user.Save(false);
}

void SimpleInfoPopup::RewardAdButton() { AdManager::instance().AD_Show(currentInvenId, RewardVideoType::InfoReward); }
