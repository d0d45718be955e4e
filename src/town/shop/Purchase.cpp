/*
 * Holds the shop's rules for prices, limits, checks and granting. CheckPurchase must answer
 * Possible before MakePurchase is called, since the latter takes the price without checking again.
 * Both work out amount and purse through the same helpers, so what was checked is what is taken
 * and granted.
 */
#include "town/shop/Purchase.h"

#include "data/DesignerConfig.h"
#include "data/GExcelTableManager.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "services/AnalyticsMgr.h"
#include "services/GameServiceMgr.h"

namespace {

using enum ItemType;

constexpr int kVornaCurrency = 2;
constexpr int kMonsterSlotGoods = 36;
constexpr int kEggSlotGoods = 37;
constexpr int kBulkLimit = 100;

int FreeMonsterSlots(const UserData& profile) { return profile.MaxMonsterInvenCount - profile.MonsterInvenCount; }
int FreeEggSlots(const UserData& profile) { return profile.MaxEggInvenCount - profile.EggInvenCount; }

// Multiplied in 64 bits and then held to the int range, so a huge order cannot wrap to a negative
// amount.
int TotalAmount(const TData_Goods& goods, int count) { return Saturate(std::int64_t{goods.Amount} * count); }

// Returns a reference, so the purse that CheckPurchase reads is the very one that MakePurchase
// lowers.
int& PurseFor(const TData_Goods& goods) {
    UserData& profile = User::instance().mUserData;
    return CostsVorna(goods) ? profile.Vorna : profile.Gold;
}

// The tool screen and the incubators reach only an item's first stack.
bool HasRoomFor(int itemId, int amount) {
    const User& user = User::instance();
    const auto overflows = [&](const UseItem_InvenData& stack) {
        // Subtracting from the limit, rather than adding to the count, keeps a very large amount
        // from overflowing.
        return stack.Id == itemId && amount > kMaxStack - stack.Count;
    };
    return user.CanHoldUseItem(itemId, amount) && std::ranges::none_of(user.mUseItemInvenList, overflows);
}

/// Decorations and slots are the shop's own; everything else arrives as any reward of its kind does.
void Grant(const TData_Goods& goods, int amount) {
    User& user = User::instance();
    switch (ConstUtil::GetItemType(goods.ItemID)) {
        case ItemType_Deco:
            // Owning a decoration is a yes or no, so the count becomes 1 whatever the amount; the
            // buffs are then loaded again to include it.
            for (DecoItem_InvenData& decoration : user.mDecoItemInvenList) {
                if (decoration.id == goods.ItemID) decoration.count = 1;
            }
            return user.LoadDecoBuff();
        case ItemType_Slot_Monster:
            user.mUserData.MonsterInvenCount += amount;
            return;
        case ItemType_Slot_Egg:
            user.mUserData.EggInvenCount += amount;
            return;
        default:
            return ConstUtil::GetRewardItem(goods.ItemID, amount, goods.BonusAmount, true);
    }
}

}  // namespace

bool CostsVorna(const TData_Goods& goods) { return goods.CurrencyType == kVornaCurrency; }

int TotalCost(const TData_Goods& goods, int count) { return Saturate(std::int64_t{goods.Cost} * count); }

int MaxBuyCount(int goodsId) {
    const UserData& profile = User::instance().mUserData;
    // With 48 slots of at most 50, two are offered. With none left it still returns 1, which the
    // slider's division needs, and CheckPurchase turns the purchase down.
    if (goodsId == kMonsterSlotGoods) return std::max(FreeMonsterSlots(profile), 1);
    if (goodsId == kEggSlotGoods) return std::max(FreeEggSlots(profile), 1);
    return kBulkLimit;
}

int CountAtSlider(float value, int maxCount) {
    // With a limit of 10, 0.25 gives 2.5 and so 2, while 0.75 gives 7.5 and so 8.
    return std::clamp(RoundToInt(value * static_cast<float>(maxCount)), 1, maxCount);
}

bool OwnsDecoration(int itemId) {
    return std::ranges::any_of(User::instance().mDecoItemInvenList, [&](const DecoItem_InvenData& decoration) {
        return decoration.id == itemId && decoration.count > 0;
    });
}

PurchaseCheck CheckPurchase(const TData_Goods& goods, int count) {
    const UserData& profile = User::instance().mUserData;
    const ItemType kind = ConstUtil::GetItemType(goods.ItemID);
    const int amount = TotalAmount(goods, count);
    // Space is checked before money, so a player short of both is told about the space.
    if (kind == ItemType_Slot_Monster && amount > FreeMonsterSlots(profile)) return PurchaseCheck::NoSlotLeft;
    if (kind == ItemType_Slot_Egg && amount > FreeEggSlots(profile)) return PurchaseCheck::NoSlotLeft;
    if ((kind == ItemType_UseItem || kind == ItemType_Box) && !HasRoomFor(goods.ItemID, amount)) {
        return PurchaseCheck::NoRoom;
    }
    // Compares the exact 64-bit price, not the capped one: 50,000,000 times 100 is beyond an int,
    // and a full purse must not pass for enough.
    if (std::int64_t{goods.Cost} * count <= PurseFor(goods)) return PurchaseCheck::Possible;
    return CostsVorna(goods) ? PurchaseCheck::NotEnoughVorna : PurchaseCheck::NotEnoughGold;
}

void MakePurchase(const TData_Goods& goods, int count) {
    User& user = User::instance();
    PurseFor(goods) -= TotalCost(goods, count);
    AnalyticsMgr::instance().Retention(goods.Name);
    ++user.mAchieveData.buyItemCountData;
    GameServiceMgr::instance().Achievement(GameServiceIds::achievement_9, GameServiceIds::kComplete);
    Grant(goods, TotalAmount(goods, count));
    // Saved last, so that the price, the purchase count and the goods are stored together.
    user.Save(false);
}
