/*
 * Turns a screen mode and a sort choice into the list that a grid shows, and then answers for
 * single cells of it. BuildGridList fetches sorted indexes from ConstItem and wraps them in one of
 * three shapes, which differ in whether they carry a title count, a lock limit or a start offset.
 * CellAt reads the result without changing it, so the list has to be built again when the player's
 * data changes.
 */
#include "collection/grid/GridList.h"

#include "collection/growth/UpgradeManager.h"
#include "player/ConstItem.h"
#include "player/User.h"

using NS_ConstItem::ConstItem;

namespace {

/// A list whose length and capacity show in the title.
GridList Counted(const std::vector<int>& indexes, int capacity) {
    GridList list;
    list.indexes = indexes;
    list.titleCount = {static_cast<int>(indexes.size()), capacity};
    return list;
}

/// The same, with locked cells past the capacity.
GridList Expandable(const std::vector<int>& indexes, int capacity) {
    GridList list = Counted(indexes, capacity);
    list.openInvenCount = capacity;
    return list;
}

GridList Plain(const std::vector<int>& indexes, int startIndex = 0) { return {indexes, startIndex, {}, {}}; }

}  // namespace

GridList BuildGridList(InventoryShowType mode, int sortKey, int reverse) {
    using enum InventoryShowType;
    ConstItem& sorter = ConstItem::instance();
    const User& user = User::instance();
    const auto eggs = [&] { return sorter.GetSortEggInvenList(sortKey, reverse); };
    const auto monsters = [&] { return sorter.GetSortMonsterInvenList(sortKey, reverse); };
    // The target is read when the list is built, so mCurrentMonster has to be set before LevelUp,
    // Transcendence or ItemLevelUp is asked for.
    const auto candidates = [&](int kind) {
        return sorter.GetMaterialMonsterList(sortKey, kind, reverse, UpgradeManager::instance().mCurrentMonster);
    };

    // clang-format off
    switch (mode) {
        case Egg:           return Expandable(eggs(), user.mUserData.EggInvenCount);
        case AutoHatch:     return Plain(eggs());
        case Monster:       return Expandable(monsters(), user.mUserData.MonsterInvenCount);
        case Upgrade:       return Plain(monsters());
        case Walk:          return Plain(monsters());
        case Team:          return Plain(monsters(), 1);
        case LevelUp:       return Plain(candidates(ConstItem::kLevelUpMaterials));
        case Transcendence: return Plain(candidates(ConstItem::kTranscendenceMaterials));
        case ItemLevelUp:   return Plain(candidates(ConstItem::kItemLevelUpTargets));
        case Sell:          return Plain(sorter.GetSellMonsterList(sortKey, reverse));
        case Material:      return Counted(sorter.GetMaterialItemList(sortKey, reverse), user.materialInvenMaxCount);
        case MonsterBook:   return Plain(sorter.GetSortMonsterBookList(sortKey, reverse));
        // A mode without a list of its own gets an empty one, which CellAt turns into blank cells
        // without locks.
        default:            return {};
    }
    // clang-format on
}

GridCell CellAt(const GridList& list, InventoryShowType mode, int cellNumber) {
    if (cellNumber < list.startIndex) return {InventoryShowType::Exclude, 0, false};
    // With a startIndex of 1, cell 0 is the take-out cell and cell 1 shows entry 0.
    const int entry = cellNumber - list.startIndex;
    if (IsIndexOf(list.indexes, entry)) return {mode, list.indexes[entry], false};
    // With 12 indexes and 50 open slots, entry 12 is blank and open, while entry 50 is blank and
    // locked. A cell that holds an entry is never locked.
    return {InventoryShowType::Blank, entry, list.openInvenCount && entry >= *list.openInvenCount};
}
