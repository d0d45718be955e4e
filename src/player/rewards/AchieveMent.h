#pragma once

#include "data/GameEnums.h"

struct TData_AchievementPhase;

/// One achievement at the level that the player has reached.
struct AchieveMent {
    /// The phase of the current level; null once all are claimed.
    const TData_AchievementPhase* Phase() const;
    /// Whether every phase is claimed.
    bool CheckMaxLevel() const { return Phase() == nullptr; }
    bool CheckDaily() const;
    /// Takes `objectiveValue` from the current phase, if there is one.
    void LoadData();

    int achieveNum = 0;  ///< Its position in the table.
    AchievementType eAchievementType = AchievementType::AchievementType_None;
    int achievementLv = 0;
    int objectiveValue = 0;
    int parameter1 = 0;  ///< Which counter of its type is measured.
    int parameter2 = 0;
};
