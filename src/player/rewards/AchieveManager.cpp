/*
 * Measures achievements against the player's profile and counters, and pays out their phases one
 * by one. Loading pairs each table row with a saved level and builds a record from both. A claim
 * goes through `CanClaim` first, then raises the level in the record and in the saved list, grants
 * the reward and saves. A record's number is its place in the list, in `achieveLv` and in the
 * table, so the three orders have to agree.
 */
#include "player/rewards/AchieveManager.h"

#include <optional>

#include "data/GExcelTableManager.h"
#include "data/ItemIds.h"
#include "player/ConstUtil.h"
#include "player/User.h"

namespace {

/// The quantity that an achievement measures; nothing when it measures none.
std::optional<int> Measure(const AchieveMent& record) {
    using enum AchievementType;
    const UserData& profile = User::instance().mUserData;
    const AchieveData& counters = User::instance().mAchieveData;
    // Picks one counter in the cases that keep one per item or kind; the other cases ignore it.
    const int kind = record.parameter1;
    switch (record.eAchievementType) {
        case AchievementType_Achieve_RankUp:
            return profile.Rank;
        case AchievementType_AchievementPoint:
            return profile.AchievementPoint;
        case AchievementType_Get_Currency:
            if (kind == ItemIds::kGold) return counters.goldAchieveData;
            if (kind == ItemIds::kVorna) return counters.vornaAchieveData;
            // Other currencies have no counter, so such an achievement measures nothing: it shows
            // a progress of 0, and `CheckAchieveMent` calls it not reached.
            return std::nullopt;
        case AchievementType_Get_Item:
            return counters.itemAchieveData[kind];
        case AchievementType_Get_Egg:
            return counters.eggAchieveData[kind];
        case AchievementType_Get_Monster:
            return counters.monsterAchieveData[kind];
        case AchievementType_Get_EvolutionMonster:
            return counters.evolutionAchieveData[kind];
        case AchievementType_Get_UseItem:
            return counters.useItemAchieveData[kind];
        case AchievementType_Use_Stamina:
            return counters.useStaminaCountData;
        case AchievementType_Use_Item:
            return counters.itemUseCountData[kind];
        case AchievementType_Use_UseItem:
            return counters.useItemUseCountData[kind];
        case AchievementType_Hatch_Egg:
            return counters.hatchEggCountData[kind];
        case AchievementType_Kill_Monster:
            return counters.monsterKillCountData[kind];
        case AchievementType_Count_Explore:
            return counters.exploreCountData[kind];
        case AchievementType_Count_Exploration:
            return counters.explorationCountData;
        case AchievementType_Count_MonsterLevelUp:
            return counters.monsterLevelUpCountData;
        case AchievementType_Achieve_MonsterLevel:
            return counters.monsterLevelAchieveData;
        case AchievementType_Count_MonsterSkillUp:
            return counters.monsterSkillUpCountData;
        case AchievementType_Achieve_MonsterSKillLevel:
            return counters.monsterSkillLevelCountData;
        case AchievementType_Count_MonsterEvolution:
            return counters.monsterEvolutionCountData;
        case AchievementType_Count_MonsterTranscendence:
            return counters.monsterTranscenedenceCountData;
        case AchievementType_Achieve_ManualAttack_Touch:
            return counters.manualAttack_TouchData;
        case AchievementType_Achieve_ManualAttack_Slide:
            return counters.manualAttack_SlideData;
        case AchievementType_Achieve_ManualAttack_Shake:
            return counters.manualAttack_ShakeData;
        case AchievementType_Count_BuySomething:
            return counters.buyItemCountData;
        case AchievementType_Count_TalkLisa:
            return counters.talkLisaCountData;
        case AchievementType_Count_SellMonster:
            return counters.sellMonsterCountData;
        case AchievementType_Achieve_MonsterWalk:
            return counters.monsterWalkCountData;
        case Achievement_Daily_Get_Gold:
            return counters.dailyGoldAchieveData;
        case Achievement_Daily_Get_Egg:
            return counters.dailyEggAchieveData;
        case Achievement_Daily_Get_Monster:
            return counters.dailyMonsterAchieveData;
        case Achievement_Daily_Use_Stamina:
            return counters.dailyUseStaminaAchieveData;
        case Achievement_Daily_Monster_Levelup:
            return counters.dailyMonsterLevelupAchieveData;
        default:
            return std::nullopt;
    }
}

bool IsMonster(int itemId) { return ConstUtil::GetItemType(itemId) == ItemType::ItemType_Monster; }

}  // namespace

void AchieveManager::AwakeSelf() {
    LoadAchieveMent();
    // Set after the list is filled, so the flag does not announce a list that is still empty.
    bLoad = true;
}

// Builds the list anew from the table and the saved levels, so it may be called again after those
// levels have been replaced.
void AchieveManager::LoadAchieveMent() {
    std::vector<int>& levels = User::instance().mAchieveData.achieveLv;
    mAchieveMentList.clear();
    for (const auto& [id, row] : Tables().mAchieveMentTable.dicData()) {
        const int position = static_cast<int>(mAchieveMentList.size());
        // Rows beyond the saved levels start at level 1: with three levels saved and five rows,
        // positions 3 and 4 are appended. Positions rise by one, so the new level lands at its own
        // position.
        if (!IsIndexOf(levels, position)) levels.push_back(1);
        // A finished achievement shows the phase below its level, so that one has to exist.
        const auto* phases = Tables().mAchieveMentParseTable.TryGetDataListById(id);
        // With three phases this is 4, so a saved level of 6 gives a record at level 4. The limit
        // applies to the record; the saved entry keeps its number. Without any phases the limit is
        // 1.
        const int finishedLevel = (phases ? static_cast<int>(phases->size()) : 0) + 1;

        mAchieveMentList.push_back({.achieveNum = position,
                                    .eAchievementType = static_cast<AchievementType>(row->AchievementType),
                                    .achievementLv = std::min(levels[position], finishedLevel),
                                    .parameter1 = row->Parameter_1,
                                    .parameter2 = row->Parameter_2});
        // Has to follow the filling of the record, because the phase is found through `achieveNum`
        // and `achievementLv`.
        mAchieveMentList.back().LoadData();
    }
}

bool AchieveManager::CheckAchieveMent(const AchieveMent& record) const {
    const std::optional<int> value = Measure(record);
    // An achievement that measures nothing is not reached, even when its objective is 0.
    return value && *value >= record.objectiveValue;
}

int AchieveManager::GetProgress(const AchieveMent& record) const {
    using enum UseItemType;
    if (record.eAchievementType == AchievementType::AchievementType_Use_UseItem &&
        record.parameter1 == static_cast<int>(AttackSpeedTool)) {
        const auto& uses = std::as_const(User::instance().mAchieveData.useItemUseCountData);
        // Added in 64 bits, so that three large counters cannot overflow before the sum is brought
        // back to an int. Counts of 3, 4 and 5 give a progress of 12.
        return Saturate(std::int64_t{uses[AttackSpeedTool]} + uses[DamageReduction] + uses[DamagePreventionItem]);
    }
    return Measure(record).value_or(0);
}

AchieveManager::ClaimResult AchieveManager::CanClaim(int achieveNum) const {
    // A number outside the list throws `std::out_of_range`.
    const AchieveMent& record = mAchieveMentList.at(achieveNum);
    const TData_AchievementPhase* phase = record.Phase();
    // Compares with the phase itself, not with the record's copy of the objective. An achievement
    // whose phases are all claimed has no phase and also ends here.
    if (!phase || GetProgress(record) < phase->ObjectiveValue) return ClaimResult::NotReached;
    // Asked after the objective, so a full list is reported when it is the one thing in the way.
    if (IsMonster(phase->RewardItemID) && User::instance().IsMonsterListFull()) return ClaimResult::MonsterListFull;
    return ClaimResult::Claimed;
}

// Nothing changes before `CanClaim` agrees, so a refused claim leaves the level, the points and
// the save untouched. It has also checked the number, which is why the list is indexed without a
// check below.
AchieveManager::ClaimResult AchieveManager::Claim(int achieveNum) {
    if (const ClaimResult result = CanClaim(achieveNum); result != ClaimResult::Claimed) return result;
    User& user = User::instance();
    AchieveMent& record = mAchieveMentList[achieveNum];
    // Taken before the level rises: `Phase()` goes by the current level and would afterwards give
    // the next phase, or null after the last one.
    const TData_AchievementPhase& phase = *record.Phase();

    // Raises both copies together; from level 1, the record and the saved list both come to 2. If
    // they differed, the next loading would show another phase than this session does.
    user.mAchieveData.achieveLv.at(achieveNum) = ++record.achievementLv;
    record.LoadData();
    // Stays at the largest int instead of overflowing. Achievements of type
    // `AchievementType_AchievementPoint` measure this number, so one claim can bring another to
    // its objective.
    user.mUserData.AchievementPoint = SaturatingAdd(user.mUserData.AchievementPoint, 1);
    if (IsMonster(phase.RewardItemID)) {
        // A monster reward is a single monster; `RewardAmount` is not used for it.
        user.AddMonster(phase.RewardItemID);
    } else {
        ConstUtil::GetRewardItem(phase.RewardItemID, phase.RewardAmount);
    }
    // Comes last, so that the raised level, the point and the reward are all covered by this save.
    user.Save(false);
    return ClaimResult::Claimed;
}
