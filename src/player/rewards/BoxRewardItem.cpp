/*
 * Builds a box and everything inside it as a tree, and draws rewards from that tree by weight.
 * `AddContents` and `AddRewardList` call each other for boxes within boxes until plain items are
 * reached. A draw returns a reference into the tree and writes its count there, so a later draw
 * can overwrite it.
 */
#include "player/rewards/BoxRewardItem.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/GExcelTableManager.h"
#include "engine/scene/World.h"
#include "player/rules/Lookups.h"

namespace {

/// Both ends are included; a range that is the wrong way round gives `min`.
int Roll(int min, int max) { return engine::World::current().random().Between(min, max); }

}  // namespace

BoxRewardItem BoxRewardItem::Build(int boxId) {
    BoxRewardItem box{.mBoxId = boxId, .mItemType = ConstUtil::GetItemType(boxId)};
    if (box.mItemType == ItemType::ItemType_Box) box.AddContents();
    return box;
}

void BoxRewardItem::AddContents() {
    mBoxType = static_cast<ItemBoxType>(Tables().mItemBoxTable.Require(mBoxId).BoxType);
    const auto* rows = Tables().mItemBoxRewardTable.TryGetDataListById(mBoxId);
    // A box without reward rows stays childless, and a draw then returns the box itself.
    if (!rows) return;
    for (const TData_ItemBoxReward* row : *rows)
        AddRewardList(row->RewardItemID, row->AmountMin, row->AmountMax, row->AppearChance);
}

void BoxRewardItem::AddRewardList(int rewardId, int amountMin, int amountMax, int appearChance) {
    BoxRewardItem child{.mBoxId = rewardId,
                        .mItemType = ConstUtil::GetItemType(rewardId),
                        .mAmountMin = amountMin,
                        .mAmountMax = amountMax};
    if (child.mItemType == ItemType::ItemType_Box) {
        child.mOuterBoxIds = mOuterBoxIds;
        child.mOuterBoxIds.push_back(mBoxId);
        // Has to come before `AddContents`, which would otherwise recurse without end. If box 10
        // holds 20 and 20 holds 10, the inner 10 finds the outer boxes 10 and 20 and throws. The
        // same box twice side by side is allowed, since siblings are not in the chain.
        if (std::ranges::count(child.mOuterBoxIds, rewardId) > 0) {
            throw TableError(fmt::format("ItemBoxReward table, ItemID {}, RewardItemID {}: the box contains itself",
                                         mBoxId, rewardId));
        }
        const TData_ItemBox& row = Tables().mItemBoxTable.Require(rewardId);
        child.mCount = Roll(row.PaymentQuantityMin, row.PaymentQuantityMax);
        child.AddContents();
    }
    // Runs before the child is added, so the size is the child's position. Weights of 3 and 1 give
    // 0, 0, 0, 1. A child whose weight is zero or less stays in the list but cannot be drawn by
    // weight.
    randomList.insert(randomList.end(), std::max(appearChance, 0), static_cast<int>(mBoxRewardList.size()));
    mBoxRewardList.push_back(std::move(child));
}

void BoxRewardItem::RollCount() { mCount = Roll(mAmountMin, mAmountMax); }

BoxRewardItem& BoxRewardItem::GetRewardItem() {
    // A plain item ends here, as does a box with nothing to draw.
    if (randomList.empty()) {
        RollCount();
        return *this;
    }
    // `Roll` includes both ends, hence the 1 taken off.
    BoxRewardItem& drawn = mBoxRewardList[randomList[Roll(0, static_cast<int>(randomList.size()) - 1)]];
    // Tested before the general box case, which would draw on into the bundle.
    if (drawn.mBoxType == ItemBoxType::BundleBox) return drawn;
    if (drawn.mItemType == ItemType::ItemType_Box) return drawn.GetRewardItem();
    // The range of the box drawn from: whoever grants a counted item rolls it again from its own.
    drawn.mCount = Roll(mAmountMin, mAmountMax);
    return drawn;
}
