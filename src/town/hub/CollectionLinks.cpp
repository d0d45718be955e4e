// How the collection's managers reach the hub's children and the town's walkers.
#include "battle/hud/HpUIPopup.h"
#include "battle/hud/TeamUIPopup.h"
#include "collection/grid/InventoryPopup.h"
#include "collection/growth/UpgradeInfoPopup.h"
#include "collection/growth/UpgradeInfoPopup2.h"
#include "collection/growth/UpgradeManager.h"
#include "collection/hatch/EggListPopup.h"
#include "collection/hatch/HatchAllyMonster.h"
#include "collection/hatch/HatchManager.h"
#include "collection/hatch/HatchPopup.h"
#include "collection/info/SimpleInfoPopup.h"
#include "collection/team/EquipPopup.h"
#include "collection/team/PartyInfoPopup.h"
#include "core/SoundManager.h"
#include "engine/ui/Label.h"
#include "player/ConstUtil.h"
#include "town/house/TownMonsterManager.h"
#include "town/house/WalkManager.h"
#include "town/hub/PopupUIWnd.h"

InventoryPopup& PopupUIWnd::MainGrid() { return *mInvenPopup; }
// OpenGrid uses this grid for level up and transcendence, and the main one for its other recipes.
InventoryPopup& PopupUIWnd::MaterialGrid() { return *mInvenPopup2; }

void PopupUIWnd::TeamInfoRefresh() {
    mEquipPopup->RefreshUI();
    mPartyInfoPopup->ShowPopup();
}

void PopupUIWnd::ShowPartyInfoPopup(int teamNum) { mPartyInfoPopup->ShowPopup(teamNum); }
void PopupUIWnd::ShowPartySimpleInfoPopup() { mSimpleInfoPopup->ShowSimplePartyInfo(); }

// The tip is chosen by what the material grid is showing, so that grid has to be set up before the
// call, as OpenFeedingRoom does.
void PopupUIWnd::SetTotalExpText(int exp) {
    const bool transcends = mInvenPopup2->GetInventoryShowType() == InventoryShowType::Transcendence;
    totalExpText->SetText(ConstUtil::FormatLocaleText(
        transcends ? "UI_Inventory_Transcendence_Tip_01" : "UI_Inventory_Growup_Tip_01", {exp}));
    totalExpText->SetActive(true);
}

// The type is ignored. The panel is redrawn for the monster that UpgradeManager holds, so
// mCurrentMonster has to be right by then.
void PopupUIWnd::RefreshUpgradeUI(UpgradeType) {
    mUpgradeInfoPopup->RefreshUI(UpgradeManager::instance().mCurrentMonster);
}

// An upgrade that feeds on monsters plays its effect on the material grid; the others play it on
// the second info panel, which only the recipe rooms open.
void PopupUIWnd::ShowUpgradeEffect(UpgradeType eUpgradeType) {
    if (FeedsOnMonsters(eUpgradeType)) {
        mInvenPopup2->ShowUpgradeEffect();
    } else {
        mUpgradeInfoPopup2->ShowEffect(eUpgradeType);
    }
}

// Transcendence has no frame effect and is passed over.
void PopupUIWnd::ShowUpgradeFrameEffect(UpgradeType eUpgradeType) {
    if (eUpgradeType != UpgradeType::Transcendence) mUpgradeInfoPopup->ShowEffect(eUpgradeType);
}

// Showing the effect does not place it, so set the position first or it appears where it was last.
void PopupUIWnd::SetMonsteLevelUpEffectPosition(engine::Vec2 vPos) { mMonsterLevelUpEffect->position = vPos; }

void PopupUIWnd::ShowMonsterLevelUpEffect(bool bShow) {
    // Hiding the effect makes no sound.
    if (bShow) SoundManager::instance().PlaySFX("MaterialUse_LevelUp");
    mMonsterLevelUpEffect->SetActive(bShow);
}

void PopupUIWnd::ShowHatchEggHitAni() { mHatchPopup->EggHitAni(); }
void PopupUIWnd::RefreshEggUI(const std::vector<int>& eggList) { mEggListPopup->RefleshEggList(eggList); }

// The bar is filled from HatchManager's current numbers, so Hp has to be changed there before this
// is called.
void PopupUIWnd::UpdateHpGauge() {
    const HatchManager& hatch = HatchManager::instance();
    mHpUIPopup->FillHpBar(static_cast<float>(hatch.Hp), static_cast<float>(hatch.MaxHp));
}

void PopupUIWnd::UpdateTeamHpGauge(int n, int currentHp, int maxHp) { mTeamUIPopup->FillHpBar(n, currentHp, maxHp); }
void PopupUIWnd::AttackTeamBox(int n) { mTeamUIPopup->Attack(n); }

void PopupUIWnd::TeamMonsterSetting(int n, HatchAllyMonster& mMonster) {
    mTeamUIPopup->TeamBoxMonsterSetting(n, mMonster);
}

// The walker calls below act on WalkManager's staged lists. The player's own list and the monsters
// in the town stay as they are until SettingWalkList commits the edit.
bool PopupUIWnd::IsStagedWalker(int invenId) { return WalkManager::instance().IsStaged(invenId); }
int PopupUIWnd::StagedWalkerCount() { return WalkManager::instance().StagedCount(); }
void PopupUIWnd::AddWalkList(int invenId) { WalkManager::instance().AddWalkList(invenId); }
void PopupUIWnd::RemoveWalkList(int invenId) { WalkManager::instance().RemoveWalkList(invenId); }

// SpawnAll goes on from the walkers already out, so without the DespawnAll the same monsters would
// be sent out a second time. It reads the player's list and not the staged ones.
void PopupUIWnd::RespawnWalkers() {
    TownMonsterManager::instance().DespawnAll();
    TownMonsterManager::instance().SpawnAll();
}
