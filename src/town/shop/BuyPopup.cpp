/*
 * Runs the purchase dialog, either with a quantity slider or as a plain yes-or-no question.
 * ShowPopup loads the goods and the limit, arranges the layout and starts at one unit; the buttons
 * and the slider then change `mBuyCount`, and ShowCount redraws the amount and the price from it.
 * Buy checks the purchase with the player's state at that moment, carries it out if possible, and
 * reports the outcome in a message box.
 */
#include "town/shop/BuyPopup.h"

#include "collection/grid/InventoryPopup.h"
#include "data/GExcelTableManager.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "town/house/DecoUIManager.h"
#include "town/hub/PopupUIWnd.h"
#include "town/shop/Purchase.h"

using engine::Label;
using engine::Vec2;

namespace {

struct ButtonPlace {
    Vec2 size;
    Vec2 position;
};

struct DialogLayout {
    float topY;
    float iconY;
    Vec2 size;
    float bottomY;
    ButtonPlace cancel;
    ButtonPlace confirm;
};
constexpr DialogLayout kQuantityLayout{235, 118, {522, 506}, -251, {{185, 90}, {-140, -180}}, {{280, 90}, {100, -180}}};
constexpr DialogLayout kSingleLayout{215, 90, {522, 460}, -225, {{210, 90}, {-120, -170}}, {{210, 90}, {120, -170}}};

void Place(engine::Widget& button, const ButtonPlace& place) {
    button.SetSize(place.size);
    button.object().position = place.position;
}

// Shortages of either currency open the box as the Shop type, while the other outcomes are plain
// notices.
void TellOutcome(PurchaseCheck check) {
    PopupUIWnd& hub = PopupUIWnd::instance();
    switch (check) {
        case PurchaseCheck::Possible:
            return hub.ShowCommonPopup("UI_Shop_BuyPopup_Title_Complete", CommonPopupType::None);
        case PurchaseCheck::NoSlotLeft:
            return hub.ShowCommonPopup("UI_Error_Retry", CommonPopupType::None);
        case PurchaseCheck::NoRoom:
            return hub.ShowCommonPopup("UI_Inventory_Max_Tip_01", CommonPopupType::None);
        case PurchaseCheck::NotEnoughVorna:
            return hub.ShowCommonPopup("UI_Shop_NotEnough_Vorna", CommonPopupType::Shop);
        case PurchaseCheck::NotEnoughGold:
            return hub.ShowCommonPopup("UI_Inventory_Growup_Tip_05", CommonPopupType::Shop);
    }
}

// Redraws what the purchase may have made stale. The decoration manager is touched only if it
// exists already and the grid only while it is showing; other kinds of goods refresh nothing here.
void RefreshScreensShowing(ItemType kind) {
    PopupUIWnd& hub = PopupUIWnd::instance();
    if (kind == ItemType::ItemType_Deco) {
        if (DecoUIManager::isCreated()) DecoUIManager::instance().RefreshUI();
        hub.RefreshShop();
    } else if (kind == ItemType::ItemType_Slot_Monster || kind == ItemType::ItemType_Slot_Egg) {
        if (hub.MainGrid().isActiveAndEnabled()) hub.MainGrid().RefreshInventory();
    }
}

}  // namespace

void BuyPopup::Declare(engine::Handlers<BuyPopup>& handlers) {
    handlers.Add("Buy", &BuyPopup::Buy);
    handlers.Add("Cancel", &BuyPopup::Cancel);
    handlers.Add("PlusButton", &BuyPopup::PlusButton);
    handlers.Add("MinuseButton", &BuyPopup::MinuseButton);
    handlers.Add("SliderValueChange", &BuyPopup::SliderValueChange);
}

void BuyPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mSlider, "Popup/Scroll/ScrollPanel");
    Bind(mCountLabel, "Popup/BgNumber/CountLabel");
    Bind(mConfirmText, "Popup/ConfirmButton/Text");
}

void BuyPopup::ShowPopup(int itemId, int popupType) {
    mGoods = &Tables().mGoodsTable.Require(itemId);
    quantityFormat = ConstUtil::GetLocaleText("UI_Shop_BuyPopup_Quantity");
    mMaxBuyCount = MaxBuyCount(itemId);
    // Rearms Buy, which stays blocked after its first call.
    bBuy = false;

    Child<engine::Sprite>("Popup/ItemIcon")->SetSprite(ConstUtil::GetShopItemSpriteName(itemId));
    Child<Label>("Popup/ItemIcon/Name")->SetKey(mGoods->Name);
    Child<Label>("Popup/ShopExplain")->SetKey(mGoods->Description);
    Arrange(popupType == kQuantity);
    // Needs the goods, the text format and the limit set above. It also writes the price on the
    // confirm button, so ShowQuestion must come after it to put the plain confirm text there
    // instead.
    ChooseCount(1);
    if (popupType != kQuantity) ShowQuestion();
    ShowPopup();
}

void BuyPopup::Arrange(bool asksQuantity) {
    const DialogLayout& layout = asksQuantity ? kQuantityLayout : kSingleLayout;
    Child("Popup/BgNumber")->SetActive(asksQuantity);
    Child("Popup/Scroll")->SetActive(asksQuantity);
    Child("Popup/ShopQuestion")->SetActive(!asksQuantity);
    Child("Popup/TopBg")->position.y = layout.topY;
    Child("Popup/ItemIcon")->position.y = layout.iconY;
    Child("Popup/BottomEdge")->position.y = layout.bottomY;
    Child<engine::Widget>("Popup")->SetSize(layout.size);
    Place(*Child<engine::Widget>("Popup/CancelButton"), layout.cancel);
    Place(*Child<engine::Widget>("Popup/ConfirmButton"), layout.confirm);
}

void BuyPopup::ShowQuestion() {
    const char* key = CostsVorna(*mGoods) ? "UI_Shop_BuyPopup_Text_Vorna" : "UI_Shop_BuyPopup_Text_Gold";
    const std::string goodsName = ConstUtil::GetLocaleText(mGoods->Name);
    Child<Label>("Popup/ShopQuestion")->SetText(ConstUtil::FormatLocaleText(key, {goodsName, mGoods->Cost}));
    mConfirmText->SetKey("UI_Public_Button_Confirm");
}

void BuyPopup::ChooseCount(int count) {
    // Plus at the limit and minus at 1 change nothing. The limit is at least 1, which the clamp
    // and the division below both rely on; 7 of 10 puts the slider at 0.7.
    mBuyCount = std::clamp(count, 1, mMaxBuyCount);
    mSlider->SetValue(static_cast<float>(mBuyCount) / static_cast<float>(mMaxBuyCount));
    ShowCount();
}

void BuyPopup::SliderValueChange() {
    // Below one unit the handle is pushed back to the place of 1: with a limit of 100, a value of
    // 0.004 becomes 0.01. Elsewhere the handle stays where it was dragged and only the count is
    // rounded.
    if (mSlider->value() * static_cast<float>(mMaxBuyCount) < 1) return ChooseCount(1);
    mBuyCount = CountAtSlider(mSlider->value(), mMaxBuyCount);
    ShowCount();
}

void BuyPopup::ShowCount() {
    mCountLabel->SetText(ConstUtil::FormatText(quantityFormat, {mBuyCount}));
    const char* coin = CostsVorna(*mGoods) ? "<sprite=2>" : "<sprite=3>";
    mConfirmText->SetText(coin + ConstUtil::GetThousandCommaText(TotalCost(*mGoods, mBuyCount)));
}

void BuyPopup::Buy() {
    // `exchange` returns the old flag while setting it, so a second press in the same showing
    // cannot pay twice.
    if (std::exchange(bBuy, true)) return;
    const PurchaseCheck check = CheckPurchase(*mGoods, mBuyCount);
    if (check == PurchaseCheck::Possible) {
        MakePurchase(*mGoods, mBuyCount);
        RefreshScreensShowing(ConstUtil::GetItemType(mGoods->ItemID));
    }
    // Closes on failure too, and before the message, so that the outcome is not shown over a
    // dialog already used up.
    ClosePopup();
    TellOutcome(check);
}
