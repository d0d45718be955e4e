#pragma once

#include <optional>
#include <vector>

#include "collection/CollectionTypes.h"
#include "core/MonoSingleton.h"
#include "data/MaterialItem.h"
#include "player/records/Monster_InvenData.h"

/// Whether the upgrade is paid with picked monsters; the other two follow a recipe.
constexpr bool FeedsOnMonsters(UpgradeType type) {
    return type == UpgradeType::LevelUp || type == UpgradeType::Transcendence;
}

/// Grows one target monster: it keeps the picks and the price, and runs the upgrade.
///
/// An upgrade is paid, made and saved in the frame in which it starts. The seconds that follow only replay it on a
/// copy of the target, so that a game which ends meanwhile has lost nothing.
class UpgradeManager : public Utils::MonoSingleton<UpgradeManager> {
public:
    void AddMaterialMonster(int invenId);
    void RemoveMaterialMonster(int invenId);
    /// Drops the picks and their sums; with `totalExpEnable` the room's total line shows that.
    void ClearMaterialMonsterList(bool totalExpEnable);
    void AddMaterialItem(int itemId, int count, bool bShortAge);
    void ClearMaterialItemList();

    /// Starts the upgrade of `eUpgradeType`, or says what is lacking.
    void Upgrade();
    /// Uses up what the recipe needs.
    void RemoveMaterialItem();

    /// The monster as the room shows it: while an upgrade plays, the target as far as the replay has come.
    const Monster_InvenData& ShownMonster(int invenId) const;

    // The shown target's exp figures; 1 without a target.
    int mMonsterNeedExp() const;
    int mMonsterCurrentExp() const;
    int mMonsterCurrentTotalExp() const;
    int mMonsterCurrentTotalRequireExp() const;

    void AwakeSelf() override;

    int mCurrentMonster = 0;  ///< The target's index in the monster list.
    UpgradeType eUpgradeType = UpgradeType::LevelUp;
    int mSupplyExp = 0;
    int mSupplyTrLv = 0;
    int mUpgradeCost = 0;
    std::vector<int> materialMonsterList;  ///< In the order picked.
    std::vector<Ns_Upgrade::MaterialItem> materialItemList;
    bool bIsUpgrade = false;

private:
    /// The target after each step of an upgrade.
    using Steps = std::vector<Monster_InvenData>;

    Monster_InvenData& Target() const;
    int ShownFigure(int Monster_InvenData::*figure) const;
    void CountPick(int invenId, int sign);
    bool CanStart() const;
    /// Removes these monsters, and follows the target to its new index.
    void UseUp(const std::vector<int>& invenIds);

    Steps MakeUpgrade();
    Steps MakeLevelUp();
    Steps MakeEvolution();
    Steps MakeSkillUp();
    Steps MakeTranscendence();

    engine::Routine ReplayRoutine(UpgradeType type, Steps steps);
    void Finish(UpgradeType type);

    std::optional<Monster_InvenData> mReplayed;
};
