/*
 * Finds the row by position and the phase by the row's id and the current level, anew at each
 * call; `objectiveValue` is a copy that `LoadData` has to refresh.
 */
#include "player/rewards/AchieveMent.h"

#include "data/GExcelTableManager.h"

const TData_AchievementPhase* AchieveMent::Phase() const {
    const TData_Achievement* row = Tables().mAchieveMentTable.TryGetDataByIndex(achieveNum);
    return row ? Tables().mAchieveMentParseTable.TryGetData(row->AchievementID, achievementLv) : nullptr;
}

bool AchieveMent::CheckDaily() const {
    constexpr int kDailyReset = 2;
    const TData_Achievement* row = Tables().mAchieveMentTable.TryGetDataByIndex(achieveNum);
    return row && row->AchievementResetType == kDailyReset;
}

void AchieveMent::LoadData() {
    // With no phase left, the former objective stays.
    if (const TData_AchievementPhase* phase = Phase()) objectiveValue = phase->ObjectiveValue;
}
