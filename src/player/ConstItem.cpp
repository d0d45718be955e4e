/*
 * Turns the player's records into ordered lists for the screens, mostly without moving the
 * records. A list of positions comes from `NumberAll` or from a `ConstUtil` filter, a switch picks
 * the order, and `Listing` sorts the positions by a key read from the records. Most results are
 * kept in a member and returned by reference. The numbers are positions in a `User` list, so they
 * hold until that list changes.
 */
#include "player/ConstItem.h"

#include <algorithm>
#include <numeric>
#include <tuple>

#include "data/GExcelTableManager.h"
#include "player/User.h"
#include "player/rewards/AchieveManager.h"
#include "player/rules/Candidates.h"

namespace NS_ConstItem {
namespace {

using Monster = Monster_InvenData;

/// A field as part of a sort key. Lower keys come first, so a key that puts high values first negates them.
std::int64_t Rising(int value, int reverse = 1) { return reverse == -1 ? -std::int64_t{value} : value; }
// Values 3 and 7 give the keys -3 and -7, so 7 comes first; with a `reverse` of -1 they give 3 and
// 7, and 3 comes first.
std::int64_t Falling(int value, int reverse = 1) { return -Rising(value, reverse); }

auto SortByKey(const Monster& m, int reverse) { return Rising(m.Id, reverse); }
// Ids are given out region by region.
auto SortByRegion(const Monster& m, int reverse) { return SortByKey(m, reverse); }
// `Id` takes no `reverse`, so monsters of equal stage and level stay in ascending `Id` whichever
// way the list is turned.
auto SortByEvolution(const Monster& m, int reverse) {
    return std::tuple(Falling(m.evolution, reverse), Falling(m.Lv, reverse), Rising(m.Id),
                      Falling(m.TranscendenceLv, reverse));
}
// Ties in level and stage put the higher `Id` first, in both directions.
auto SortByLevel(const Monster& m, int reverse) {
    return std::tuple(Falling(m.Lv, reverse), Falling(m.evolution, reverse), Falling(m.Id));
}
auto SortBySkillLv(const Monster& m, int reverse) { return std::tuple(Falling(m.SkillLv, reverse), Falling(m.Id)); }
auto SortByPower(const Monster& m, int reverse) { return std::tuple(Falling(m.TotalPower(), reverse), Rising(m.Id)); }
auto SortByHp(const Monster& m, int reverse) { return std::tuple(Falling(m.MaxHp, reverse), Rising(m.Id)); }
// The order for picking a team, which ignores `reverse` because the caller cuts the list after its
// first entries. A later field counts only when all earlier ones are equal; between monsters
// matched up to skill level and critical values, the lower level wins.
auto SortByStrength(const Monster& m, int /*reverse*/) {
    return std::tuple(Falling(m.TotalPower()), Falling(m.MaxHp), Falling(m.TotalDefense()), Falling(m.SkillLv),
                      -m.CriChance, -m.CriDamage, Rising(m.Lv), Falling(m.Hp), Falling(m.Id));
}
auto EggSortByRegion(const Egg_InvenData& egg, int reverse) { return Rising(egg.Region, reverse); }
auto EggSortByStar(const Egg_InvenData& egg, int reverse) { return Falling(egg.Star, reverse); }
// The lowest value comes first here, the opposite of the monsters' order by `MaxHp`.
auto EggSortByHp(const Egg_InvenData& egg, int reverse) { return Rising(egg.Hp, reverse); }
auto MaterialSortByCount(const Material_InvenData& stack, int reverse) { return Falling(stack.Count, reverse); }

/// Indexes into `records`, on their way to a screen.
template <class Records>
struct Listing {
    std::vector<int> indexes;
    const Records& records;
    int reverse;

    // The direction sits in the key instead of in a final flip, and the sort is stable, so equal
    // records keep their incoming order both ways: eggs of the same star at positions 1 and 4 stay
    // 1, 4 even when `reverse` is -1. Every index must be a valid position in `records`.
    std::vector<int> By(auto key) {
        std::ranges::stable_sort(indexes, {}, [&](int index) { return key(records[index], reverse); });
        return indexes;
    }

    // Does no sorting: it relies on the indexes arriving in list order, so 0, 1, 2 becomes 2, 1,
    // 0.
    std::vector<int> AsGained() {
        if (reverse == -1) std::ranges::reverse(indexes);
        return indexes;
    }
};

/// Tells each record its index, and lists them all.
std::vector<int> NumberAll(auto& records) {
    std::vector<int> indexes(records.size());
    std::iota(indexes.begin(), indexes.end(), 0);
    // This writes into the player's own records, which corrects numbers left stale by a removal:
    // once position 1 of three is gone, the record numbered 2 becomes 1.
    for (const int index : indexes) records[index].InvenNum = index;
    return indexes;
}

std::vector<int> OrderMonsters(std::vector<int> indexes, int invenSortType, int reverse) {
    Listing<std::vector<Monster>> list{std::move(indexes), User::instance().mMonsterInvenList, reverse};
    switch (static_cast<InvenSortType1>(invenSortType)) {
        using enum InvenSortType1;
        case InvenSort_Basic:
            return list.By(SortByKey);
        case InvenSort_Get:
            return list.AsGained();
        case InvenSort_Evolution:
            return list.By(SortByEvolution);
        case InvenSort_Level:
            return list.By(SortByLevel);
        case InvenSort_SkillLevel:
            return list.By(SortBySkillLv);
        case InvenSort_Power:
            return list.By(SortByPower);
        case InvenSort_HP:
            return list.By(SortByHp);
    }
    // Reached when the number names no order; the cast is still valid, as a scoped enum can hold
    // any int. `reverse` has no effect then.
    return list.indexes;
}

std::vector<int> OrderBook(std::vector<Monster>& pages, int invenSortType, int reverse) {
    Listing<std::vector<Monster>> list{NumberAll(pages), pages, reverse};
    // The numbers differ from those of `OrderMonsters`: 3 means power here but level there, so a
    // stored choice can't be passed between the two.
    switch (static_cast<MonsterBookSortType>(invenSortType)) {
        using enum MonsterBookSortType;
        case InvenSort_Basic:
            return list.By(SortByKey);
        case InvenSort_Region:
            return list.By(SortByRegion);
        case InvenSort_Evolution:
            return list.By(SortByEvolution);
        case InvenSort_Power:
            return list.By(SortByPower);
        case InvenSort_HP:
            return list.By(SortByHp);
    }
    return list.indexes;
}

std::vector<int> OrderEggs(std::vector<Egg_InvenData>& eggs, int invenSortType, int reverse) {
    Listing<std::vector<Egg_InvenData>> list{NumberAll(eggs), eggs, reverse};
    switch (static_cast<InvenSortType2>(invenSortType)) {
        using enum InvenSortType2;
        case InvenSort_Get:
            return list.AsGained();
        case InvenSort_Region:
            return list.By(EggSortByRegion);
        case InvenSort_Star:
            return list.By(EggSortByStar);
        case InvenSort_HP:
            return list.By(EggSortByHp);
    }
    return list.indexes;
}

std::vector<int> OrderMaterials(std::vector<Material_InvenData>& stacks, int invenSortType, int reverse) {
    Listing<std::vector<Material_InvenData>> list{NumberAll(stacks), stacks, reverse};
    switch (static_cast<InvenSortType3>(invenSortType)) {
        using enum InvenSortType3;
        case InvenSort_Get:
            return list.AsGained();
        case InvenSort_Count:
            return list.By(MaterialSortByCount);
    }
    return list.indexes;
}

/// The sections of the diary, from the top.
enum class Section { Ready, Daily, InProgress, Finished };

// The order of the checks matters. A record at its maximum level is finished whatever
// `CheckAchieveMent` would say, and a daily record that can be claimed counts as `Ready`, not
// `Daily`.
Section SectionOf(const AchieveMent& record) {
    if (record.CheckMaxLevel()) return Section::Finished;
    if (AchieveManager::instance().CheckAchieveMent(record)) return Section::Ready;
    return record.CheckDaily() ? Section::Daily : Section::InProgress;
}

constexpr int kBoardCells = 1;
constexpr int kBoardLines = 2;

}  // namespace

const std::vector<int>& ConstItem::GetSortMonsterInvenList(int invenSortType, int reverse) {
    return mMonsterSortInvenList = OrderMonsters(NumberAll(User::instance().mMonsterInvenList), invenSortType, reverse);
}

const std::vector<int>& ConstItem::GetSellMonsterList(int invenSortType, int reverse) {
    return mMonsterSortInvenList = OrderMonsters(ConstUtil::GetSellMonsterList(), invenSortType, reverse);
}

std::vector<int> ConstItem::GetMaterialMonsterList(int invenSortType, int materialType, int reverse,
                                                   int targetInvenId) {
    // Stays empty for an unknown `materialType`, which gives an empty result. The list is returned
    // by value, so asking for candidates leaves the stored monster list alone.
    std::vector<int> candidates;
    if (materialType == kItemLevelUpTargets) candidates = ConstUtil::GetItemLevelUpMaterialMonsterList();
    if (materialType == kLevelUpMaterials) candidates = ConstUtil::GetMaterialMonsterList(targetInvenId);
    if (materialType == kTranscendenceMaterials) candidates = ConstUtil::GetTranscendenceMaterialList(targetInvenId);
    return OrderMonsters(std::move(candidates), invenSortType, reverse);
}

const std::vector<int>& ConstItem::GetSortMonsterBookList(int invenSortType, int reverse) {
    return mMonsterBookList = OrderBook(User::instance().mMonsterBookData.mMonsterBookList, invenSortType, reverse);
}

const std::vector<int>& ConstItem::GetSortEggInvenList(int invenSortType, int reverse) {
    return mEggSortInvenList = OrderEggs(User::instance().mEggInvenList, invenSortType, reverse);
}

const std::vector<int>& ConstItem::GetMaterialItemList(int invenSortType, int reverse) {
    return mMaterialSortInvenList = OrderMaterials(User::instance().mMaterialInvenList, invenSortType, reverse);
}

const std::vector<UseItem_InvenData*>& ConstItem::GetUseItemInvenList() {
    auto& stacks = User::instance().mUseItemInvenList;
    mUseItemSortInvenList.clear();
    for (const int index : NumberAll(stacks)) {
        UseItem_InvenData& stack = stacks[index];
        // These are pointers into the player's inventory, so the list has to be requested again
        // after a load replaces the stacks.
        if (stack.InventoryValue == UseItem_InvenData::kUseItemScreen && stack.Count > 0)
            mUseItemSortInvenList.push_back(&stack);
    }
    return mUseItemSortInvenList;
}

const std::vector<int>& ConstItem::GetAutoTeamInven() {
    User& user = User::instance();
    Listing<std::vector<Monster>> list{NumberAll(user.mMonsterInvenList), user.mMonsterInvenList, 1};
    // Only the current team is checked, so a member of another team can still be picked.
    std::erase_if(list.indexes, [&](int index) {
        return ConstUtil::CheckEquip(user.GetCurrentTeam(), index) || ConstUtil::CheckWalk(index);
    });
    mTeamInvenList = list.By(SortByStrength);
    // The size check is needed because `resize` would pad a shorter list with zeros, and 0 is the
    // position of a real monster.
    if (std::ssize(mTeamInvenList) > kTeamSize) mTeamInvenList.resize(kTeamSize);
    return mTeamInvenList;
}

void ConstItem::FillCurrentTeam() {
    const std::vector<int>& strongest = GetAutoTeamInven();
    auto next = strongest.begin();
    for (int& slot : User::instance().mTeamList.at(User::instance().GetCurrentTeam()).equipList) {
        // Taken slots are skipped without using up a candidate: slots 4, -1, 7, -1, -1 with
        // candidates 2 and 9 become 4, 2, 7, 9, -1.
        if (slot == kEmptySlot && next != strongest.end()) slot = *next++;
    }
}

std::vector<AchieveMent> ConstItem::GetSortAchieveMentList() {
    // Sorting a copy leaves the manager's own order untouched. The sort is stable, so that order
    // also holds within each section, and the sections follow the order of the enumerators.
    std::vector<AchieveMent> records = AchieveManager::instance().mAchieveMentList;
    std::ranges::stable_sort(records, {}, SectionOf);
    return records;
}

bool ConstItem::CheckAchiveMentList() {
    return std::ranges::any_of(AchieveManager::instance().mAchieveMentList, [](const AchieveMent& record) {
        // `SectionOf` reports a claimable daily record as `Ready` too, so the daily ones have to
        // be ruled out separately.
        return !record.CheckDaily() && SectionOf(record) == Section::Ready;
    });
}

const TableData_AttendanceBingo::List* ConstItem::GetAttendanceBoxList() {
    return Tables().mAttendanceBingoTable.TryGetDataListById(kBoardCells);
}

const TableData_AttendanceBingo::List* ConstItem::GetAttendanceBingoList() {
    return Tables().mAttendanceBingoTable.TryGetDataListById(kBoardLines);
}

}  // namespace NS_ConstItem
