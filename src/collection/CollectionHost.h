#pragma once

#include <string>
#include <vector>

#include "collection/CollectionTypes.h"
#include "data/GameEnums.h"
#include "engine/Geometry.h"

class HatchAllyMonster;
class InventoryPopup;

/// What the collection's screens ask of the popup hub and the town, which stand above them.
/// Messages and item-get popups go through `Dialogs`.
class CollectionHost {
public:
    virtual ~CollectionHost() = default;

    /// The host of the current world.
    static CollectionHost& current();

    // Screens. An `id` is an index into the player's monsters, or into the book with `isMonsterBook`.
    virtual void ShowEggInven(bool bUseItem) = 0;
    virtual void ShowHatchPopup() = 0;
    virtual void ShowAutoHatchPopup(AutoHatchType eType) = 0;
    virtual void ShowTeamInfoPopup() = 0;
    virtual void ShowMonsterSelectPopup() = 0;
    virtual void ShowUpgradeRoomPopup() = 0;
    virtual void ShowLevelUpRoomPopup(int id) = 0;
    virtual void ShowEvolutionRoomPopup(int id) = 0;
    virtual void ShowSkillUpRoomPopup(int id) = 0;
    virtual void ShowTranscendenceRoomPopup(int id) = 0;
    virtual void ShowInfoPopup(int id, bool isMonsterBook) = 0;
    virtual void BackButton(bool bBackKey) = 0;
    virtual void CloseUIWnd() = 0;

    // Over the open screen.
    virtual void ShowSimpleInfoPopup(InfoShowType mShowType, int id, const QuickInfoLabels& labels) = 0;
    virtual void ShowPartySimpleInfoPopup() = 0;
    virtual void ShowUpgradeResultPopup(int invenId, UpgradeType eUpgradeType) = 0;
    virtual void ShowBuyPopup(int id, int popupType) = 0;

    // The chrome round the screens.
    virtual void SetInvenCount(int currentCount, int maxCount) = 0;
    virtual void SetTotalExpText(int exp) = 0;
    virtual void SetBlock(const std::string& blockName, int width, engine::Vec2 vPos) = 0;

    /// The grid of every list, and the one under the level-up and transcendence rooms.
    virtual InventoryPopup& MainGrid() = 0;
    virtual InventoryPopup& MaterialGrid() = 0;

    // Team editing.
    virtual void TeamInfoRefresh() = 0;
    virtual void ShowPartyInfoPopup(int teamNum) = 0;

    // Growth.
    virtual void RefreshUpgradeUI(UpgradeType eUpgradeType) = 0;
    virtual void ShowUpgradeEffect(UpgradeType eUpgradeType) = 0;
    virtual void ShowUpgradeFrameEffect(UpgradeType eUpgradeType) = 0;
    virtual void SetMonsteLevelUpEffectPosition(engine::Vec2 vPos) = 0;
    virtual void ShowMonsterLevelUpEffect(bool bShow) = 0;
    /// Sets the monster that the back rule reopens a room or a detail for.
    virtual void SetLastInvenId(int invenId) = 0;
    /// The monster at `invenId` has just been sold or fed, and those above it have moved down by one.
    virtual void OnMonsterRemoved(int invenId) = 0;

    // The hatch screen.
    virtual void RefreshEggUI(const std::vector<int>& eggList) = 0;
    virtual void UpdateHpGauge() = 0;
    virtual void ShowHatchEggHitAni() = 0;
    virtual void TeamMonsterSetting(int n, HatchAllyMonster& mMonster) = 0;
    virtual void UpdateTeamHpGauge(int n, int currentHp, int maxHp) = 0;
    virtual void AttackTeamBox(int n) = 0;
    virtual void ShowQuimboBirthEffect(bool bShow, int itemId, int count) = 0;
    virtual void ShowQuimboBirthEffect(bool bShow, const std::vector<int>& itemIds, const std::vector<int>& counts) = 0;

    // The town's walkers. The walk screen edits staged lists, of the house and the yard together.
    virtual bool IsStagedWalker(int invenId) = 0;
    virtual int StagedWalkerCount() = 0;
    virtual void AddWalkList(int invenId) = 0;
    virtual void RemoveWalkList(int invenId) = 0;
    /// Shows the walkers anew, after one of them has changed its form.
    virtual void RespawnWalkers() = 0;
};
