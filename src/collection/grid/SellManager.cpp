/*
 * Keeps the picks for a sale with their running price, and carries out the sale. Add and Remove
 * adjust the list and mTotalPrice together, and Sell pays out that total, then clears both and
 * refreshes the main grid, even after a refusal.
 */
#include "collection/grid/SellManager.h"

#include "collection/CollectionHost.h"
#include "collection/RemoveMonsters.h"
#include "collection/grid/InventoryPopup.h"
#include "core/ui/Dialogs.h"
#include "data/ItemIds.h"
#include "player/ConstUtil.h"
#include "player/User.h"

void SellManager::AwakeSelf() {
    object().MakePersistent();
    bLoad = true;
}

void SellManager::Add(int invenId) {
    mTotalPrice += ConstUtil::GetMonsterPrice(invenId);
    sellInvenIdList.push_back(invenId);
}

void SellManager::Remove(int invenId) {
    // The price comes off only if the monster was listed, so removing one that was not picked
    // leaves the total alone.
    if (std::erase(sellInvenIdList, invenId) > 0) mTotalPrice -= ConstUtil::GetMonsterPrice(invenId);
}

void SellManager::Clear() {
    sellInvenIdList.clear();
    mTotalPrice = 0;
}

void SellManager::Sell() {
    if (sellInvenIdList.empty()) return;
    User& user = User::instance();

    if (sellInvenIdList.size() >= user.mMonsterInvenList.size()) {
        Tell("UI_Inventory_SaleMonster_Cannot");
    } else {
        user.AddGold(mTotalPrice, false);
        Dialogs::current().ShowItemGetPopup(ItemIds::kGold, mTotalPrice, true, ItemGetPopupType::None);
        user.mAchieveData.sellMonsterCountData += static_cast<int>(sellInvenIdList.size());
        // The picks index the monster list, so they lose their meaning once this has run.
        RemoveMonsters(sellInvenIdList);
        user.Save(false);
    }
    Clear();
    CollectionHost::current().MainGrid().RefreshInventory();
}
