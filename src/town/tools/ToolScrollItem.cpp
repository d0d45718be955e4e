/*
 * Draws one stack of the player's use items and turns taps on it into equipping or using. SetItem
 * copies the stack's id, count and type into the row, and OnClick decides by those copies, so the
 * row has to be redrawn after a change to the stack. That is why a completed tap ends by asking
 * the hub to refresh the tool inventory.
 */
#include "town/tools/ToolScrollItem.h"

#include "core/SoundManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "town/hub/PopupUIWnd.h"
#include "town/tools/ItemUse.h"

namespace {
constexpr float kEmptyStackAlpha = 0.45F;
}

void ToolScrollItem::Declare(engine::Handlers<ToolScrollItem>& handlers) {
    handlers.Add("OnClick", &ToolScrollItem::OnClick);
    handlers.Add("UseButtonClick", &ToolScrollItem::UseButtonClick);
}

void ToolScrollItem::CreateUIObj() {
    Bind(mBack, "back");
    Bind(mIcon, "back/Left/ItemImg");
    Bind(mCount, "back/Left/ItemCount");
    Bind(mName, "back/Right/ItemName");
    Bind(mPower, "back/Right/ItemPower");
    Bind(mUseButton, "back/Right/UseButton");
    Bind(mUseButtonText, "back/Right/UseButton/buttonText");
    Bind(mEquippedMark, "UseBox");
}

void ToolScrollItem::SetItem() {
    const User& user = User::instance();
    const UseItem_InvenData& stack = user.mUseItemInvenList.at(invenId);
    itemId = stack.Id;
    count = stack.Count;
    itemType = UseTypeOf(itemId);

    mIcon->SetSprite(ConstUtil::GetItemSprite(itemId));
    mIcon->object().alpha = count > 0 ? 1 : kEmptyStackAlpha;
    mName->SetText(ConstUtil::GetItemName(itemId));
    mCount->SetText(std::to_string(count));

    const bool tool = IsBattleTool(itemType);
    // Other types keep whatever text the label had, which does no harm because the label is hidden
    // for them. They show the use button instead, so a row never has both.
    if (tool) mPower->SetText(EffectLines(ConstUtil::GetUseItemDescription(itemId)));
    mPower->SetActive(tool);
    mUseButtonText->SetKey(UseButtonKey(itemType));
    mUseButton->SetActive(!tool);

    const bool equipped = IsEquipped(user.mEquipItemData, invenId);
    mEquippedMark->SetActive(equipped);
    // Being equipped outranks the count: an equipped stack is gold even at 0. Unequipped, a count
    // of 3 gives "row" and 0 gives "row_gray".
    mBack->SetSprite(equipped ? "row_gold" : count > 0 ? "row" : "row_gray");
}

void ToolScrollItem::OnClick() {
    // Other types are used through their button, so a tap on the row itself does nothing.
    if (!IsBattleTool(itemType)) return;
    SoundManager::instance().ButtonPress();
    PopupUIWnd& hub = PopupUIWnd::instance();
    if (count < 1) return hub.ShowCommonPopup("UI_Error_NotEnough_Item", CommonPopupType::None);
    ToggleEquipped(User::instance().mEquipItemData, invenId);
    hub.RefreshToolInventory();
}

void ToolScrollItem::UseButtonClick() {
    // The answer is not needed here, since the list is refreshed whether or not an item was used.
    UseItem(invenId, ItemScreen::Tools);
    PopupUIWnd::instance().RefreshToolInventory();
}
