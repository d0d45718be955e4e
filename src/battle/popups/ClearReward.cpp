/*
 * Rolls the reward box at the end of a run, pays it out at once, and can pay the same amounts
 * again from the map it returned.
 */
#include "battle/popups/ClearReward.h"

#include <ranges>

#include "data/GExcelTableManager.h"
#include "data/ItemIds.h"
#include "engine/scene/World.h"
#include "player/ConstUtil.h"
#include "player/User.h"

namespace {

constexpr int kRolledRows = 6;

// Items of other types are passed over without a word, though they still appear in the rolled map.
void Grant(int itemId, int amount) {
    const ItemType type = ConstUtil::GetItemType(itemId);
    if (type == ItemType::ItemType_Exp) User::instance().AddExp(amount, true);
    if (type == ItemType::ItemType_Currency) ConstUtil::GetRewardItem(itemId, amount);
}

}  // namespace

ClearReward RollClearReward(int boxId) {
    ClearReward reward;
    const auto* rows = Tables().mItemBoxRewardTable.GetDataListById(boxId);
    // An unknown box gives an empty reward.
    if (!rows) return reward;
    for (const TData_ItemBoxReward* row : *rows | std::views::take(kRolledRows)) {
        const int amount = engine::World::current().random().Between(row->AmountMin, row->AmountMax);
        Grant(row->RewardItemID, amount);
        // Two rows with the same item add up to one entry.
        reward[row->RewardItemID] += amount;
    }
    return reward;
}

void GrantClearRewardAgain(const ClearReward& reward) {
    for (const auto& [itemId, amount] : reward) {
        if (itemId >= ItemIds::kGold && itemId <= ItemIds::kRankExp) Grant(itemId, amount);
    }
}
