/*
 * Fills one shop card from its goods row and passes a tap on it to the buy popup. SetItem stores
 * the ids first, then shows the big or the small half of the card, draws that half and ends in
 * RefreshUI. Both halves share DrawPrice, which is told where the half keeps its price tag.
 * OnClick depends on the item id and popup type that SetItem left behind.
 */
#include "town/shop/ShopItem.h"

#include "core/SoundManager.h"
#include "data/GExcelTableManager.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "town/hub/PopupUIWnd.h"
#include "town/shop/Purchase.h"

using engine::Label;
using engine::Sprite;

namespace {
constexpr engine::Vec2 kBigSize{500, 280};
constexpr engine::Vec2 kSmallSize{215, 280};
}  // namespace

void ShopItem::Declare(engine::Handlers<ShopItem>& handlers) { handlers.Add("OnClick", &ShopItem::OnClick); }

void ShopItem::SetItem(int itemId, int displayType) {
    const TData_Goods& goods = Tables().mGoodsTable.Require(itemId);
    const bool big = displayType == kBigCard;
    mItemId = itemId;
    mRewardId = big ? 0 : goods.ItemID;
    popupType = goods.IsBulkBuyable;
    Child<engine::Collider>(".")->size = big ? kBigSize : kSmallSize;
    Child("Big")->SetActive(big);
    Child("Small")->SetActive(!big);
    big ? DrawBig(goods) : DrawSmall(goods);
    // This has to come after mRewardId is set, because the sold-out test reads it; a reused card
    // would otherwise be judged by its former goods.
    RefreshUI();
}

void ShopItem::DrawBig(const TData_Goods& goods) {
    Child<Sprite>("Big/back/ItemImg")->SetSprite(ConstUtil::GetShopItemSpriteName(mItemId));
    Child<Label>("Big/back/TitleBg/ItemName")->SetKey(goods.Name);
    Child<Label>("Big/back/DescLabel")->SetKey(goods.Description);
    DrawPrice(goods, "Big/PriceBack");
}

void ShopItem::DrawSmall(const TData_Goods& goods) {
    Child<Sprite>("Small/ItemImg")->SetSprite(ConstUtil::GetShopItemSpriteName(mItemId));
    Child<Label>("Small/TitleBg/bg_letter/ItemName")->SetKey(goods.Name);
    DrawPrice(goods, "Small/PriceBg");

    bonusValue = goods.BonusAmount;
    Child("Small/Bonus")->SetActive(bonusValue > 0);
    // Without a bonus the text is cleared as well as hidden, so a reused card keeps nothing of the
    // amount it showed before.
    Child<Label>("Small/Bonus/Label")
        ->SetText(bonusValue > 0 ? ConstUtil::FormatLocaleText("UI_Shop_Cash_Bonus", {bonusValue}) : "");
}

void ShopItem::DrawPrice(const TData_Goods& goods, const std::string& tagPath) {
    Child<Sprite>(tagPath + "/Icon")->SetSprite(CostsVorna(goods) ? "shop_item_text_vorrna" : "shop_item_text_gold");
    Child<Label>(tagPath + "/Value")->SetText(std::to_string(goods.Cost));
}

void ShopItem::RefreshUI() {
    const bool soldOut = OwnsDecoration(mRewardId);
    Child("Small/SoldOut")->SetActive(soldOut);
    // Switching the collider off keeps taps from reaching OnClick, and the same line switches it
    // on again once the card holds goods that are not owned.
    Child<engine::Collider>(".")->SetEnabled(!soldOut);
}

void ShopItem::OnClick() {
    SoundManager::instance().ButtonPress();
    PopupUIWnd::instance().ShowBuyPopup(mItemId, popupType);
}
