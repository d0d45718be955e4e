#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "data/rows/TownRows.h"
#include "player/records/InvenEntries.h"
#include "player/rewards/AchieveMent.h"

/// The orders of monsters.
enum class InvenSortType1 {
    InvenSort_Basic,
    InvenSort_Get,
    InvenSort_Evolution,
    InvenSort_Level,
    InvenSort_SkillLevel,
    InvenSort_Power,
    InvenSort_HP
};
/// The orders of eggs.
enum class InvenSortType2 { InvenSort_Get, InvenSort_Region, InvenSort_Star, InvenSort_HP };
/// The orders of materials.
enum class InvenSortType3 { InvenSort_Get, InvenSort_Count };
enum class MonsterBookSortType {
    InvenSort_Basic,
    InvenSort_Region,
    InvenSort_Evolution,
    InvenSort_Power,
    InvenSort_HP
};

namespace NS_ConstItem {

/// Builds the ordered lists that the screens show, mostly as indexes into one of the player's lists.
///
/// `invenSortType` is the number of an order above (any other keeps the list's order), and a `reverse` of -1 turns it
/// round. A list that is returned by reference changes with the next request that fills it.
class ConstItem : public Utils::MonoSingleton<ConstItem> {
public:
    // Values of `materialType`.
    static constexpr int kItemLevelUpTargets = -1;
    static constexpr int kLevelUpMaterials = 0;
    static constexpr int kTranscendenceMaterials = 1;

    const std::vector<int>& GetSortMonsterInvenList(int invenSortType, int reverse);
    /// Fills the same list as `GetSortMonsterInvenList`.
    const std::vector<int>& GetSellMonsterList(int invenSortType, int reverse);
    /// The candidates for growing the monster `targetInvenId`.
    std::vector<int> GetMaterialMonsterList(int invenSortType, int materialType, int reverse, int targetInvenId);
    const std::vector<int>& GetSortMonsterBookList(int invenSortType, int reverse);
    const std::vector<int>& GetSortEggInvenList(int invenSortType, int reverse);
    const std::vector<int>& GetMaterialItemList(int invenSortType, int reverse);
    /// The stacks of the use-item screen that are not empty.
    const std::vector<UseItem_InvenData*>& GetUseItemInvenList();
    /// The five strongest monsters that are neither in the current team nor out walking.
    const std::vector<int>& GetAutoTeamInven();
    /// Puts those into the current team's empty slots, the strongest first.
    void FillCurrentTeam();

    /// Those ready to claim, then the daily ones, those in progress and the finished ones.
    std::vector<AchieveMent> GetSortAchieveMentList();
    /// Whether a reward other than a daily one is waiting.
    bool CheckAchiveMentList();

    /// The cells and the lines of the stamp board; null when the table has none.
    const TableData_AttendanceBingo::List* GetAttendanceBoxList();
    const TableData_AttendanceBingo::List* GetAttendanceBingoList();

private:
    std::vector<int> mMonsterSortInvenList;
    std::vector<int> mEggSortInvenList;
    std::vector<int> mMaterialSortInvenList;
    std::vector<int> mTeamInvenList;
    std::vector<int> mMonsterBookList;
    std::vector<UseItem_InvenData*> mUseItemSortInvenList;
};

}  // namespace NS_ConstItem
