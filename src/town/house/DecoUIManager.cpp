/*
 * Switches the house's decorations and their buy markers on and off. AwakeSelf looks up a pair of
 * children for each table row, and RefreshUI then shows one or the other by region and ownership.
 * Load must have filled the incubator references before that. Outside the house, RefreshUI hides
 * them all.
 */
#include "town/house/DecoUIManager.h"

#include "core/IData.h"
#include "data/GExcelTableManager.h"
#include "player/User.h"
#include "town/hub/PopupUIWnd.h"

namespace {

/// The monster book comes with a rank, and is never for sale.
constexpr int kMonsterBookItem = 416;
constexpr int kSinglePurchase = 0;

}  // namespace

void DecoUIManager::Declare(engine::Handlers<DecoUIManager>& handlers) {
    handlers.Add("PlusButton", &DecoUIManager::PlusButton);
}

void DecoUIManager::Load(const engine::Attributes& attributes) {
    attributes.Read("hatchItem1", hatchItem1);
    attributes.Read("hatchItem2", hatchItem2);
    attributes.Read("towenItem1", towenItem1);
    attributes.Read("towenItem2", towenItem2);
}

void DecoUIManager::AwakeSelf() {
    for (const TData_DecoItem& row : Tables().mDecoItemTable.arrayData) {
        mDecoDictionary[row.ItemID] = Child(row.IconSprite);
        // An IconSprite of lamp needs children named lamp and lamp_Plus.
        mDecoPluseDictionary[row.ItemID] = Child(row.IconSprite + "_Plus");
    }
    RefreshUI();
}

void DecoUIManager::RefreshUI() {
    User& user = User::instance();
    user.LoadDecoBuff();
    const bool inHouse = user.GetRegion() == RegionType::House;
    for (const DecoItem_InvenData& deco : user.mDecoItemInvenList) {
        // Without this check, operator[] would add an empty reference for an owned item that the
        // table doesn't list, and the next lines would use it.
        if (!mDecoDictionary.contains(deco.id)) continue;
        const bool owned = deco.count > 0;
        mDecoDictionary[deco.id]->SetActive(inHouse && owned);
        mDecoPluseDictionary[deco.id]->SetActive(inHouse && !owned && deco.id != kMonsterBookItem);
    }
    hatchItem1->SetActive(inHouse);
    hatchItem2->SetActive(inHouse);
    // These two stay hidden in either region.
    towenItem1->SetActive(false);
    towenItem2->SetActive(false);
}

void DecoUIManager::PlusButton(const IData& goods) {
    PopupUIWnd::instance().ShowDefaultUIWnd();
    PopupUIWnd::instance().ShowBuyPopup(goods.iData(), kSinglePurchase);
}
