#pragma once

#include <vector>

#include "core/MonoSingleton.h"
#include "player/rewards/AchieveMent.h"

/// Knows how far each achievement has come, and pays out its phases. It reads `User` at its first use.
class AchieveManager : public Utils::MonoSingleton<AchieveManager> {
public:
    enum class ClaimResult { Claimed, NotReached, MonsterListFull };

    void LoadAchieveMent();
    /// Whether the objective is reached, for the order of the list and the badge.
    bool CheckAchieveMent(const AchieveMent& record) const;
    /// The progress that the diary shows and a claim goes by; it counts all three kinds of buff tool as one.
    int GetProgress(const AchieveMent& record) const;
    /// What `Claim` would answer.
    ClaimResult CanClaim(int achieveNum) const;
    /// Moves to the next phase, adds the point, grants the reward and saves. Showing it is the caller's part.
    ClaimResult Claim(int achieveNum);

    /// One for each row, in table order.
    std::vector<AchieveMent> mAchieveMentList;

    void AwakeSelf() override;
};
