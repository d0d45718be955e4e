/*
 * Shows the player's bag and lets one item at a time be used from it. Refresh collects the
 * positions of the stacks to show, and a row looks its stack up through that list when it is
 * drawn. After a use, the row saves the player and asks the hub to refresh the bag.
 */
#include "town/tools/UseItemPopup.h"

#include "core/ui/UIScrollViewRecycle.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstItem.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "services/GameServiceMgr.h"
#include "town/hub/PopupUIWnd.h"
#include "town/lisa/TutorialManager.h"
#include "town/tools/ItemUse.h"

using engine::Label;

void UseScrollItem::Declare(engine::Handlers<UseScrollItem>& handlers) {
    handlers.Add("UseButtonClick", &UseScrollItem::UseButtonClick);
}

void UseScrollItem::SetItem(const UseItem_InvenData& useInvenData) {
    const int itemId = useInvenData.Id;
    invenId = useInvenData.InvenNum;
    Child<engine::Sprite>("Box/IconImg")->SetSprite(ConstUtil::GetItemSprite(itemId));
    Child<Label>("Box/Count")->SetText(std::to_string(useInvenData.Count));
    Child<Label>("back/TitleBack/Label")->SetText(ConstUtil::GetItemName(itemId));
    Child<Label>("back/Explain")->SetText(ConstUtil::GetItemDescription(itemId));
    Child<Label>("Button/Label")->SetKey(UseButtonKey(UseTypeOf(itemId)));
}

void UseScrollItem::UseButtonClick() {
    // False means that a box stayed closed for want of room, so there is nothing to save or
    // redraw.
    if (!UseItem(invenId, ItemScreen::Bag)) return;
    GameServiceMgr::instance().Achievement(GameServiceIds::achievement_8, GameServiceIds::kComplete);
    User::instance().Save(false);
    PopupUIWnd::instance().RefreshUseInventory();
}

void UseItemPopup::Declare(engine::Handlers<UseItemPopup>& handlers) {
    handlers.Add("OnClickGlasses", &UseItemPopup::OnClickGlasses);
}

void UseItemPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mScrollView, "Scroll View");
    Bind(mGlasses, "NoItemPopup/Icon/Glasses");
    mScrollView->InitializeScrollView<UseScrollItem>([this](int index, UIScrollViewRecycle::Node& row, bool) {
        // Two look-ups: the row's index gives a position from this popup's list, and that position
        // gives the stack in the player's list of the same name. With positions 2 and 5 in the
        // bag, row 1 shows stack 5.
        row.As<UseScrollItem>()->SetItem(User::instance().mUseItemInvenList.at(mUseItemInvenList.at(index)));
    });
}

void UseItemPopup::ShowPopup() {
    UIPopup::ShowPopup();
    Refresh();
    mScrollView->ResetPosition();
    TutorialManager::instance().ShowTutorial(TutorialType::Tutorial_UseItem);
}

void UseItemPopup::Refresh() {
    mUseItemInvenList.clear();
    for (const UseItem_InvenData* stack : NS_ConstItem::ConstItem::instance().GetUseItemInvenList()) {
        // A position stays right when the player's list grows, while a pointer may be left behind
        // when its elements move.
        mUseItemInvenList.push_back(stack->InvenNum);
    }
    // The list must be complete by now, because drawing a row reads it through the callback above.
    mScrollView->UpdateScrollView(static_cast<int>(mUseItemInvenList.size()));
    // The duck has its glasses on again after each refresh, whatever OnClickGlasses did before.
    ShowGlasses(true);
    Child("NoItemPopup")->SetActive(mUseItemInvenList.empty());
}

void UseItemPopup::ShowGlasses(bool worn) {
    mGlasses->SetActive(worn);
    Child("NoItemPopup/Icon/IconMsg")->SetActive(!worn);
}
