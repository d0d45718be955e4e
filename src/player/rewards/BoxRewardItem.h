#pragma once

#include <vector>

#include "data/GameEnums.h"

/// One node of a box's tree of rewards: an item, or a box with rewards of its own.
struct BoxRewardItem {
    /// The tree of a box. Throws `TableError` when the box contains itself or names an id without a row.
    static BoxRewardItem Build(int boxId);

    /// Adds a child, with its own children when it is a box.
    void AddRewardList(int rewardId, int amountMin, int amountMax, int appearChance);
    /// Draws by weight down to an item, a bundle or a box with nothing to draw, and leaves a count in it.
    BoxRewardItem& GetRewardItem();
    /// Rolls `mCount` from the node's own range.
    void RollCount();

    int mBoxId = 0;  ///< The item.
    int mCount = 0;  ///< As of the last draw.
    ItemType mItemType = ItemType::ItemType_None;
    ItemBoxType mBoxType = ItemBoxType::None;
    int mAmountMin = 0;
    int mAmountMax = 0;
    std::vector<BoxRewardItem> mBoxRewardList;
    /// Each child's position, as many times as its weight.
    std::vector<int> randomList;
    /// The boxes that this node lies within.
    std::vector<int> mOuterBoxIds;

private:
    void AddContents();
};
