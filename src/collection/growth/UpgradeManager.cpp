/*
 * Collects what an upgrade costs, applies it to the player's record at once and then replays it on
 * screen. Picks add to the running sums through CountPick, while a recipe's price is set from
 * outside. Upgrade asks CanStart, keeps a copy of the target in mReplayed, pays, lets one of the
 * Make methods change the record, saves, and starts ReplayRoutine with the steps. Finish then
 * drops the copy, the picks and the needs. Monsters are addressed by list index, so removing some
 * can shift mCurrentMonster.
 */
#include "collection/growth/UpgradeManager.h"

#include <algorithm>

#include "collection/CollectionHost.h"
#include "collection/RemoveMonsters.h"
#include "collection/grid/InventoryPopup.h"
#include "collection/growth/GrowthRules.h"
#include "core/ui/Dialogs.h"
#include "engine/scene/World.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "player/rewards/AchieveManager.h"
#include "services/AnalyticsMgr.h"
#include "services/GameServiceMgr.h"

namespace {

/// The diary's entry for bringing a skill to its top level.
constexpr int kSkillLevelAchievement = 18;

/// The seconds that a replay waits before its first step, after each, and before the result.
struct Pace {
    float lead;
    float step;
    float tail;
};

// A level-up with 40 steps waits 3 + 0.4 + 2 = 5.4 seconds, plus frame rounding. Evolution and
// skill-up have one step and no wait after it, so they take 3 seconds.
constexpr Pace PaceOf(UpgradeType type) {
    switch (type) {
        case UpgradeType::LevelUp:
            return {3.0f, 0.01f, 2.0f};
        case UpgradeType::Transcendence:
            return {0.5f, 0.1f, 2.0f};
        default:
            return {2.0f, 0, 1.0f};
    }
}

bool Refuse(const char* key, CommonPopupType type) {
    Dialogs::current().ShowCommonPopup(key, type);
    return false;
}

void ReportAchievement(const char* id) { GameServiceMgr::Instance()->Achievement(id, GameServiceIds::kComplete); }

}  // namespace

void UpgradeManager::AwakeSelf() { bLoad = true; }

// Looks the target up afresh at each call, because UseUp changes both the list and the index. A
// reference kept across UseUp may show another monster or none.
Monster_InvenData& UpgradeManager::Target() const { return User::instance().mMonsterInvenList.at(mCurrentMonster); }

const Monster_InvenData& UpgradeManager::ShownMonster(int invenId) const {
    if (mReplayed && invenId == mCurrentMonster) return *mReplayed;
    return User::instance().mMonsterInvenList.at(invenId);
}

int UpgradeManager::ShownFigure(int Monster_InvenData::*figure) const {
    return IsIndexOf(User::instance().mMonsterInvenList, mCurrentMonster) ? ShownMonster(mCurrentMonster).*figure : 1;
}

int UpgradeManager::mMonsterNeedExp() const { return ShownFigure(&Monster_InvenData::MonsterNeedExp); }
int UpgradeManager::mMonsterCurrentExp() const { return ShownFigure(&Monster_InvenData::Exp); }
int UpgradeManager::mMonsterCurrentTotalExp() const { return ShownFigure(&Monster_InvenData::MonsterTotalExp); }
int UpgradeManager::mMonsterCurrentTotalRequireExp() const {
    return ShownFigure(&Monster_InvenData::MonsterTotalRequireExp);
}

void UpgradeManager::AddMaterialMonster(int invenId) {
    if (invenId == mCurrentMonster || std::ranges::count(materialMonsterList, invenId) > 0) return;
    CountPick(invenId, 1);
    materialMonsterList.push_back(invenId);
}

void UpgradeManager::RemoveMaterialMonster(int invenId) {
    if (std::erase(materialMonsterList, invenId) > 0) CountPick(invenId, -1);
}

// Taking a pick back subtracts what adding it added only while the target, the material and the
// player's bonus stay the same, so picks must not outlive a change of target.
void UpgradeManager::CountPick(int invenId, int sign) {
    const User& user = User::instance();
    const Monster_InvenData& material = user.mMonsterInvenList.at(invenId);
    mSupplyExp += sign * SuppliedExp(Target(), material, user.bonusSupplyExp);
    mSupplyTrLv += sign * material.TranscenedenceValue;
    mUpgradeCost += sign * material.LevelUpCost;
    CollectionHost::current().SetTotalExpText(eUpgradeType == UpgradeType::Transcendence ? mSupplyTrLv : mSupplyExp);
}

void UpgradeManager::ClearMaterialMonsterList(bool totalExpEnable) {
    mSupplyExp = 0;
    mSupplyTrLv = 0;
    // The price of a recipe is kept here too, so a call after UpgradeInfoPopup2::ShowPopup would
    // wipe it.
    mUpgradeCost = 0;
    if (totalExpEnable) CollectionHost::current().SetTotalExpText(0);
    materialMonsterList.clear();
}

void UpgradeManager::AddMaterialItem(int itemId, int count, bool bShortAge) {
    materialItemList.push_back({itemId, count, bShortAge});
}

void UpgradeManager::ClearMaterialItemList() { materialItemList.clear(); }

void UpgradeManager::Upgrade() {
    if (bIsUpgrade || !CanStart()) return;
    User& user = User::instance();
    // Copied before anything changes: until the replay moves on, ShownMonster gives the old
    // figures while the record already holds the new ones.
    mReplayed = Target();
    user.mUserData.Gold -= mUpgradeCost;
    Steps steps = MakeUpgrade();
    user.Save(false);

    bIsUpgrade = true;
    StartRoutine(ReplayRoutine(eUpgradeType, std::move(steps)));
}

bool UpgradeManager::CanStart() const {
    if (FeedsOnMonsters(eUpgradeType)) {
        if (materialMonsterList.empty()) return Refuse("UI_Inventory_Growup_Tip_03", CommonPopupType::None);
    } else {
        if (eUpgradeType == UpgradeType::Skill && Target().SkillLv >= MaxLevel::SkillMaxLevel) return false;
        // The empty check is needed because any_of is false for an empty list, which would let an
        // upgrade without needs pass.
        if (materialItemList.empty() || std::ranges::any_of(materialItemList, &Ns_Upgrade::MaterialItem::bShortAge)) {
            return Refuse("UI_Error_NotEnough_Material", CommonPopupType::None);
        }
        if (eUpgradeType == UpgradeType::Evolution && Target().evolution >= MaxLevel::EvolutionMaxLevel) return false;
    }
    if (ConstUtil::GetUserGold() < mUpgradeCost) return Refuse("UI_Inventory_Growup_Tip_05", CommonPopupType::Shop);
    return true;
}

void UpgradeManager::UseUp(const std::vector<int>& invenIds) {
    // With the target at index 5 and materials at 2, 3 and 7, two lie below it, so it moves to 3.
    // The count must finish before the index changes, as the test reads mCurrentMonster.
    mCurrentMonster -=
        static_cast<int>(std::ranges::count_if(invenIds, [this](int invenId) { return invenId < mCurrentMonster; }));
    RemoveMonsters(invenIds);
}

void UpgradeManager::RemoveMaterialItem() {
    User& user = User::instance();
    for (const Ns_Upgrade::MaterialItem& need : materialItemList) {
        const ItemType type = ConstUtil::GetItemType(need.id);
        if (type == ItemType::ItemType_Material) {
            TakeFromStacks(user.mMaterialInvenList, need.id, need.count);
            user.mAchieveData.itemUseCountData[type] += need.count;
        } else if (type == ItemType::ItemType_Monster) {
            // Looked up anew for each need, since the UseUp of an earlier one may have shifted the
            // indices. If more monsters fit than the recipe asks for, only the first need.count
            // are spent.
            std::vector<int> invenIds = RecipeMonsters(need.id, mCurrentMonster);
            if (std::ssize(invenIds) > need.count) invenIds.resize(need.count);
            UseUp(invenIds);
        }
    }
}

UpgradeManager::Steps UpgradeManager::MakeUpgrade() {
    switch (eUpgradeType) {
        case UpgradeType::LevelUp:
            return MakeLevelUp();
        case UpgradeType::Evolution:
            return MakeEvolution();
        case UpgradeType::Skill:
            return MakeSkillUp();
        case UpgradeType::Transcendence:
            return MakeTranscendence();
    }
    return {};
}

UpgradeManager::Steps UpgradeManager::MakeLevelUp() {
    // Removing the picks can move mCurrentMonster, so the Target calls below find the monster at
    // its new place. mSupplyExp was summed while picking and no longer depends on the picked
    // records.
    UseUp(materialMonsterList);
    Steps steps = FeedExp(Target(), mSupplyExp);
    if (Target().Lv >= MaxLevel::MonsterMaxLevel) {
        AnalyticsMgr::Instance()->Retention("monster_level_30");
        ++User::instance().mAchieveData.monsterLevelAchieveData;
    }
    return steps;
}

UpgradeManager::Steps UpgradeManager::MakeEvolution() {
    RemoveMaterialItem();
    Evolve(Target());
    User& user = User::instance();
    user.mMonsterBookData.Enter(Target().Id);
    ++user.mAchieveData.evolutionAchieveData[Target().evolution];
    ++user.mAchieveData.monsterEvolutionCountData;
    return {Target()};
}

UpgradeManager::Steps UpgradeManager::MakeSkillUp() {
    RemoveMaterialItem();
    ++Target().SkillLv;
    AchieveData& counters = User::instance().mAchieveData;
    const std::vector<AchieveMent>& diary = AchieveManager::instance().mAchieveMentList;
    // The level is tested after it was raised, against the diary's own goal. A diary too short to
    // hold the entry skips the count.
    if (IsIndexOf(diary, kSkillLevelAchievement) && Target().SkillLv >= diary[kSkillLevelAchievement].objectiveValue) {
        AnalyticsMgr::Instance()->Retention("monster_skilllevel_5");
        ++counters.monsterSkillLevelCountData;
    }
    ++counters.monsterSkillUpCountData;
    return {Target()};
}

UpgradeManager::Steps UpgradeManager::MakeTranscendence() {
    UseUp(materialMonsterList);
    Steps steps;
    // Picks worth 1 and 2 give three steps. Each adds a copy of the target, so the replay can show
    // the stages between the first and the last.
    for (int step = 0; step < mSupplyTrLv; ++step) {
        Transcend(Target(), world().random());
        steps.push_back(Target());
    }
    ++User::instance().mAchieveData.monsterTranscenedenceCountData;
    return steps;
}

// Both parameters are taken by value: the routine outlives the call to Upgrade that started it,
// and a reference to its local steps would dangle.
engine::Routine UpgradeManager::ReplayRoutine(UpgradeType type, Steps steps) {
    const Pace pace = PaceOf(type);
    CollectionHost::current().ShowUpgradeEffect(type);
    co_await engine::Seconds(pace.lead);
    for (const Monster_InvenData& step : steps) {
        // Set before the refresh, because panels read the target through ShownMonster.
        mReplayed = step;
        CollectionHost::current().RefreshUpgradeUI(type);
        if (pace.step > 0) co_await engine::Seconds(pace.step);
    }
    co_await engine::Seconds(pace.tail);
    Finish(type);
}

void UpgradeManager::Finish(UpgradeType type) {
    mReplayed.reset();
    bIsUpgrade = false;
    // The picked indices went stale when UseUp removed those monsters, so the list must not be
    // used again.
    ClearMaterialMonsterList(false);
    ClearMaterialItemList();

    CollectionHost& host = CollectionHost::current();
    host.ShowUpgradeResultPopup(mCurrentMonster, FeedsOnMonsters(type) ? UpgradeType::LevelUp : type);
    host.SetLastInvenId(mCurrentMonster);
    if (FeedsOnMonsters(type)) {
        host.ShowMonsterLevelUpEffect(false);
        host.MaterialGrid().RefreshInventory();
    }
    if (type == UpgradeType::LevelUp) ReportAchievement(GameServiceIds::achievement_5);
    if (type == UpgradeType::Skill) ReportAchievement(GameServiceIds::achievement_7);
    if (type == UpgradeType::Evolution) {
        ReportAchievement(GameServiceIds::achievement_6);
        host.RespawnWalkers();
    }
}
