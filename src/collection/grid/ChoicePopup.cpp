/*
 * Runs the collection's action bar: two buttons and a line of help, whose meaning follows the
 * PopupType last given to SetButton. A screen sets the bar up and then calls ShowPopup, which
 * slides it into view. From then on Update reads the managers' picks, cost and total price and
 * adjusts the buttons and texts to them, while clicks are routed by the same type. The first
 * button clears a choice or goes back, and the second goes ahead.
 */
#include "collection/grid/ChoicePopup.h"

#include <algorithm>

#include "collection/CollectionHost.h"
#include "collection/grid/InventoryPopup.h"
#include "collection/grid/SellManager.h"
#include "collection/growth/UpgradeManager.h"
#include "collection/hatch/AutoHatch.h"
#include "collection/hatch/HatchManager.h"
#include "core/ui/Dialogs.h"
#include "player/ConstItem.h"
#include "player/ConstUtil.h"
#include "player/User.h"

using namespace engine;

namespace {

constexpr Vec2 kOffScreen{0, -640};
constexpr float kSlideSeconds = 0.5f;
// The line of help sits above the buttons, or in the middle of a bar that has none.
constexpr float kExplainAboveButtonsY = 130;
constexpr float kExplainAloneY = 88;

bool IsFeedingRoom() { return FeedsOnMonsters(UpgradeManager::instance().eUpgradeType); }

// Returns a reference into the player's data, so that clearing the slots changes the team itself
// and not a copy. `at` throws if the current team's number is outside the list.
auto& CurrentTeamSlots() { return User::instance().mTeamList.at(User::instance().GetCurrentTeam()).equipList; }

void StartHatch() {
    // The checks return at the first failure, so the player gets one message at a time: a full
    // list comes before missing eggs, and those before an empty team.
    if (User::instance().IsMonsterListFull()) return Tell("UI_Inventory_Max_Tip_01");
    if (HatchManager::instance().invenHatchList.empty()) return Tell("UI_SelectEgg_Tip");
    if (ConstUtil::GetTeamAllyCount() == 0) return Tell("UI_Error_NotTeam", CommonPopupType::Team);
    CollectionHost::current().ShowHatchPopup();
}

void StartAutoHatch() {
    if (User::instance().IsMonsterListFull()) return Tell("UI_Inventory_Max_Tip_01");
    // The picks are shared with the Egg list, so the test is for exactly one egg: both none and
    // several are refused.
    if (HatchManager::instance().invenHatchList.size() != 1) return Tell("UI_SelectEgg_Tip");
    PlaceAutoHatchEgg();
}

void FillTeam() {
    NS_ConstItem::ConstItem::instance().FillCurrentTeam();
    CollectionHost::current().TeamInfoRefresh();
}

}  // namespace

void ChoicePopup::Declare(Handlers<ChoicePopup>& handlers) {
    handlers.Add("OnClickButton1", &ChoicePopup::OnClickButton1);
    handlers.Add("OnClickButton2", &ChoicePopup::OnClickButton2);
}

// The setters call this themselves, so the bar can be set up before it is first shown. When
// BeginSetUp returns false, the existing bindings stay as they are.
void ChoicePopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mBack, "PopupBack");
    Bind(mExplain, "PopupBack/Explain");
    Bind(mNo.button, "PopupBack/Button_No");
    Bind(mNo.label, "PopupBack/Button_No/ButtonText");
    Bind(mYes.button, "PopupBack/Button_Yes");
    Bind(mYes.label, "PopupBack/Button_Yes/ButtonText");
}

void ChoicePopup::Choice::Set(const std::string& name, Vec2 position) const {
    button->SetActive(!name.empty());
    // A hidden button keeps its old text and place, which the next call with a name replaces.
    if (name.empty()) return;
    label->SetText(name);
    button->object().position = position;
}

void ChoicePopup::SetButton(const std::string& ButtonName1, const std::string& ButtonName2, Vec2 vPos1, Vec2 vPos2,
                            PopupType popupType) {
    CreateUIObj();
    // Each set-up moves the bar off screen again, so ShowPopup has to follow for it to be seen.
    mGo->position = kOffScreen;
    ePopupType = popupType;
    mYes.button->SetSprite(popupType == PopupType::Upgrade ? "btn_mint" : "btn_yellow");
    mNo.Set(ButtonName1, vPos1);
    mYes.Set(ButtonName2, vPos2);
    // One named button is enough for the higher place: an empty first name with a named second
    // gives 130, and two empty names give 88.
    mExplain->object().position.y = ButtonName1.empty() && ButtonName2.empty() ? kExplainAloneY : kExplainAboveButtonsY;
}

void ChoicePopup::SetPopupSize(int width, int height) {
    CreateUIObj();
    mBack->SetSize({static_cast<float>(width), static_cast<float>(height)});
}

void ChoicePopup::SetExplain(const std::string& text) {
    CreateUIObj();
    mExplain->SetText(text);
    mExplain->SetActive(!text.empty());
}

void ChoicePopup::ShowPopup() {
    CreateUIObj();
    UIPopup::ShowPopup();
    // Stops a slide that is still under way, so that showing the bar twice within half a second
    // does not leave two tweens moving it.
    mSlide.Kill();
    mSlide = tween::MoveY(*this, *mGo, 0, kSlideSeconds).SetSnapping();
}

// Nothing has to tell the bar about a changed pick, as it reads the managers afresh here. For the
// types handled, this can override the visibility that SetButton gave the first button.
void ChoicePopup::Update() {
    switch (ePopupType) {
        case PopupType::Egg:
        case PopupType::AutoHatch:
            return mNo.button->SetActive(!HatchManager::instance().invenHatchList.empty());
        case PopupType::Upgrade:
            return ShowUpgradeCost();
        case PopupType::Sell:
            return ShowSaleTotal();
        default:
            return;
    }
}

void ChoicePopup::ShowUpgradeCost() {
    const UpgradeManager& upgrade = UpgradeManager::instance();
    // With a cost above 0 the button shows the amount, 250 as "<sprite=3> 250"; otherwise it shows
    // the start text.
    mYes.label->SetText(upgrade.mUpgradeCost > 0 ? "<sprite=3> " + std::to_string(upgrade.mUpgradeCost)
                                                 : ConstUtil::GetLocaleText("UI_Inventory_Growup_Button_Start"));
    // Outside the feeding rooms the first button leads back to the upgrade list, so it must not
    // depend on picked material.
    if (IsFeedingRoom()) mNo.button->SetActive(!upgrade.materialMonsterList.empty());
}

void ChoicePopup::ShowSaleTotal() {
    const int total = SellManager::instance().mTotalPrice;
    // A total of 0 counts as nothing to sell: the clearing button goes and the help line changes
    // to the tip without a sum.
    mNo.button->SetActive(total > 0);
    SetExplain(total > 0 ? ConstUtil::FormatLocaleText("UI_Inventory_SaleMonster_Tip_02", {total})
                         : ConstUtil::GetLocaleText("UI_Inventory_SaleMonster_Tip_01"));
}

void ChoicePopup::OnClickButton1() {
    // While bIsUpgrade is set the first button is dead for every type, so the picked material
    // cannot be cleared from here.
    if (UpgradeManager::instance().bIsUpgrade) return;
    CollectionHost& host = CollectionHost::current();
    switch (ePopupType) {
        case PopupType::Egg:
        case PopupType::AutoHatch:
            HatchManager::instance().ClearEgg();
            return host.MainGrid().RefreshInventory();
        case PopupType::Team:
            // Empties all slots of the current team in the player's data; the refresh then brings
            // the team screen into line.
            CurrentTeamSlots().fill(kEmptySlot);
            return host.TeamInfoRefresh();
        case PopupType::Upgrade:
            // The same button has two meanings: in a room that feeds on monsters it clears the
            // material, in any other it returns to the upgrade list.
            if (!IsFeedingRoom()) return host.ShowUpgradeRoomPopup();
            UpgradeManager::instance().ClearMaterialMonsterList(true);
            return host.MaterialGrid().RefreshInventory();
        case PopupType::Sell:
            SellManager::instance().Clear();
            return host.MainGrid().RefreshInventory();
        default:
            return;
    }
}

// Update never hides this button, so it can be pressed with nothing picked; for eggs, the start
// functions above check the picks themselves.
void ChoicePopup::OnClickButton2() {
    // clang-format off
    switch (ePopupType) {
        case PopupType::Egg:        return StartHatch();
        case PopupType::AutoHatch:  return StartAutoHatch();
        case PopupType::Monster:    return CollectionHost::current().ShowTeamInfoPopup();
        case PopupType::Team:       return FillTeam();
        case PopupType::Upgrade:    return UpgradeManager::instance().Upgrade();
        case PopupType::Sell:       return SellManager::instance().Sell();
        default:                    return;
    }
    // clang-format on
}
