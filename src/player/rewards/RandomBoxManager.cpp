/*
 * Holds one reward tree for each row of the box table and turns an opened box into a list of
 * rewards. `Draw` does the rolling and copies ids, counts and types out of the tree, which later
 * draws write to again. `Grant` and `Shown` then work on that copy, so what is shown and what is
 * granted come from the same roll. Who opens the box, and whether it is a bundle, decides which
 * kinds are granted.
 */
#include "player/rewards/RandomBoxManager.h"

#include <algorithm>

#include "data/GExcelTableManager.h"
#include "data/ItemIds.h"
#include "player/User.h"
#include "player/rules/Profile.h"

namespace {

using enum ItemType;

// The count plays no part here. Stamina, for example, is granted from a single draw outside
// hatching but not from a bundle, and experience only from hatching. Kinds that are not named are
// refused.
bool IsGranted(const BoxReward& reward, BoxOpener opener, bool bBundle) {
    const bool hatch = opener == BoxOpener::Hatch;
    switch (reward.type) {
        case ItemType_Currency:
            return reward.id == ItemIds::kGold || reward.id == ItemIds::kVorna;
        case ItemType_UseItem:
        case ItemType_Material:
        case MaterialItem_AutoAttack:
            return true;
        case ItemType_Stamina:
            return !hatch && !bBundle;
        case ItemType_Quimbo:
            return !hatch;
        case ItemType_Monster:
            return hatch || bBundle;
        case ItemType_Exp:
            return hatch;
        default:
            return false;
    }
}

void GrantReward(const BoxReward& reward, BoxOpener opener) {
    User& user = User::instance();
    switch (reward.type) {
        case ItemType_Quimbo:
            // A gift adds as many eggs as were rolled, the other openers one: a count of 3 gives
            // three eggs from a gift and one otherwise.
            for (int i = 0; i < (opener == BoxOpener::Gift ? reward.count : 1); ++i) user.AddEgg(reward.id);
            break;
        case ItemType_Monster:
            // One monster, whatever the count says.
            user.AddMonster(reward.id);
            break;
        case ItemType_Exp:
            user.HatchAddExp(reward.count);
            break;
        default:
            ConstUtil::GetRewardItem(reward.id, reward.count);
    }
}

BoxReward DrawOne(BoxRewardItem& box, BoxOpener opener) {
    BoxRewardItem& entry = box.GetRewardItem();
    const bool hatchCountsIt =
        entry.mItemType != ItemType_Monster && IsGranted({entry.mBoxId, 0, entry.mItemType}, BoxOpener::Hatch, false);
    // The draw left a count from the range of the box drawn from, which is 0 to 0 for a box at the
    // top of its tree. Rolling again takes the entry's own range, say 2 to 5. When hatching,
    // monsters and kinds that hatching does not grant keep the first count.
    if (opener != BoxOpener::Hatch || hatchCountsIt) entry.RollCount();
    return {entry.mBoxId, entry.mCount, entry.mItemType};
}

BoxReward DrawBundleEntry(BoxRewardItem& child) {
    // A child that is a plain item draws to itself with a count from its own range, while a random
    // box is first drawn down to one of its entries.
    BoxRewardItem& entry = child.GetRewardItem();
    const BoxRewardItem& named = entry.GetRewardItem();
    const int count = entry.GetRewardItem().mCount;
    return {named.mBoxId, count, named.mItemType};
}

}  // namespace

void BoxContents::Grant() const {
    for (const BoxReward& reward : rewards) {
        // Refused rewards are passed over without a substitute, and the rest are still granted.
        if (IsGranted(reward, opener, bBundle)) GrantReward(reward, opener);
    }
}

std::vector<BoxReward> BoxContents::Shown() const {
    std::vector<BoxReward> shown = rewards;
    // Only a hatched bundle is filtered, and its experience is left out although `Grant` gives it.
    // In the other cases the list is returned as drawn.
    if (opener == BoxOpener::Hatch && bBundle) {
        std::erase_if(shown, [&](const BoxReward& reward) {
            return reward.type == ItemType_Exp || !IsGranted(reward, opener, bBundle);
        });
    }
    return shown;
}

void RandomBoxManager::Awake() {
    object().MakePersistent();
    for (const TData_ItemBox& row : Tables().mItemBoxTable.arrayData)
        mBoxList.push_back(BoxRewardItem::Build(row.ItemID));
    bLoad = true;
}

BoxRewardItem& RandomBoxManager::GetBox(int boxId) {
    const TableData_ItemBox& table = Tables().mItemBoxTable;
    // The row's distance from the start of the table is the tree's position: the third row gives
    // 2. This needs `Require` to return a reference into `arrayData`, and `mBoxList` to keep its
    // order.
    return mBoxList.at(&table.Require(boxId) - table.arrayData.data());
}

BoxContents RandomBoxManager::Draw(int boxId, BoxOpener opener) {
    BoxRewardItem& box = GetBox(boxId);
    BoxContents contents{.opener = opener};
    // A gift makes a single draw even from a bundle, and `bBundle` then stays false, so the rules
    // for single draws apply. A box that is neither random nor a bundle gives other openers an
    // empty list.
    if (opener == BoxOpener::Gift || box.mBoxType == ItemBoxType::RandomBox) {
        contents.rewards.push_back(DrawOne(box, opener));
    } else if (box.mBoxType == ItemBoxType::BundleBox) {
        contents.bBundle = true;
        // Weights among the children play no part here: each child yields one reward, so a bundle
        // of four children gives four.
        for (BoxRewardItem& child : box.mBoxRewardList) contents.rewards.push_back(DrawBundleEntry(child));
    }
    return contents;
}
