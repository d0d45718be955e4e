#include "collection/grid/SellManager.h"

#include <algorithm>

#include "collection/CollectionHost.h"
#include "collection/grid/InventoryPopup.h"
#include "core/Dialogs.h"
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
    if (std::erase(sellInvenIdList, invenId) > 0) mTotalPrice -= ConstUtil::GetMonsterPrice(invenId);
}

void SellManager::Clear() {
    sellInvenIdList.clear();
    mTotalPrice = 0;
}

void SellManager::Sell() {
    if (sellInvenIdList.empty()) return;
    User& user = User::instance();
    CollectionHost& host = CollectionHost::current();

    if (sellInvenIdList.size() >= user.mMonsterInvenList.size()) {
        Dialogs::current().ShowCommonPopup("UI_Inventory_SaleMonster_Cannot", CommonPopupType::None);
    } else {
        user.AddGold(mTotalPrice, false);
        Dialogs::current().ShowItemGetPopup(ItemIds::kGold, mTotalPrice, true, ItemGetPopupType::None);
        user.mAchieveData.sellMonsterCountData += static_cast<int>(sellInvenIdList.size());
        // From the top down, so that each removal leaves the remaining picks where they are.
        std::ranges::sort(sellInvenIdList, std::greater{});
        for (const int invenId : sellInvenIdList) {
            user.SellMonster(invenId);
            host.OnMonsterRemoved(invenId);
        }
        user.Save(false);
    }
    Clear();
    host.MainGrid().RefreshInventory();
}
