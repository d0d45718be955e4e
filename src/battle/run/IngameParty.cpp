// Who is still standing, and where hits, skills and tools go.
#include "battle/combat/AllyMonster.h"
#include "battle/combat/BattleCalculator.h"
#include "battle/combat/Monster.h"
#include "battle/combat/SkillManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/hud/IngameUIWnd.h"
#include "battle/run/IngameManager.h"
#include "engine/scene/World.h"
#include "player/ConstUtil.h"
#include "player/User.h"

namespace {

// Test this before looking a member up in the inventory: an empty slot holds kEmptySlot, which is
// no index.
bool IsManned(int slot) { return ConstUtil::GetTeamInvenId(slot) != kEmptySlot; }

/// Whether a feared attacker turns on its own side. The coin is drawn for everyone.
bool RollMisstrike(bool isFear) { return engine::World::current().random().Range(0, 2) == 0 && isFear; }

void ShowPartyEffect(DamageType kind) {
    if (kind == DamageType::Touch) EffectManager::instance().ShowPartyTouchEffect();
    if (kind == DamageType::Slide) EffectManager::instance().ShowPartySlideEffect();
    if (kind == DamageType::Shake) EffectManager::instance().ShowPartyShakeEffect();
}

// The strong type is worked out against whoever is really hit, so a strike that lands on its own
// side is weighed correctly too.
void Deliver(Monster_FSM& target, MonsterType attacker, DamageType kind, int damage, float criDamage, bool bCri) {
    target.Damage(ConstUtil::GetStrongType(attacker, target.GetMonsterType()), kind, damage, criDamage, bCri, false);
}

}  // namespace

// Starts from an empty living list. Only a first spawn adds the slots in this loop; with bRevival
// it adds none itself.
void IngameManager::SpawnAlly(bool bRevival, bool bAd) {
    mAllyMonsterIndexList.clear();
    for (int slot = 0; slot < kTeamSize; ++slot) {
        AllyMonster& ally = *mAllyMonsterList[slot];
        // An empty slot is despawned but keeps its place, so that index and slot still agree.
        if (!IsManned(slot)) {
            ally.DeSpawn();
            continue;
        }
        if (!bRevival) AddAlly(slot);
        ally.Spawn(slot, ConstUtil::GetTeamInvenId(slot), bRevival);
        if (bRevival) ally.SetCurrentHp(bAd);
        IngameUIWnd::instance().TeamMonsterSetting(slot, ally);
    }
}

// The argument is a team slot, not an inventory id. A slot already listed is ignored, since a
// double entry would make PickLivingAlly choose that member twice as often.
void IngameManager::AddAlly(int teamInvenId) {
    if (IsManned(teamInvenId) && std::ranges::count(mAllyMonsterIndexList, teamInvenId) == 0) {
        mAllyMonsterIndexList.push_back(teamInvenId);
    }
}

// Every manned slot is restored, whether its member had fallen or not. The records are written
// first, and only then is the team spawned again.
void IngameManager::AllyRevival(bool bAd) {
    for (int slot = 0; slot < kTeamSize; ++slot) {
        if (!IsManned(slot)) continue;
        Monster_InvenData& record = User::instance().mMonsterInvenList.at(ConstUtil::GetTeamInvenId(slot));
        record.Die = false;
        record.Hp = BattleCalculator::GetRevivalHp(record.MaxHp, bAd);
    }
    SpawnAlly(true, bAd);
    IngameUIWnd::instance().RefreshTeamUI();
    // Lets UpdateResult act again once this battle or a later step ends.
    bEnd = false;
    // A party that fell together with the wild monster is back on the road already, with no battle to return to.
    if (GetPreviousState() != eBattleState::Transition) FSM->ChangeState(eBattleState::Battle, 0);
}

// A member that falls stays listed until this runs in the next battle update, so the list can be
// briefly behind.
void IngameManager::DropFallenAllies() {
    std::erase_if(mAllyMonsterIndexList, [&](int slot) {
        // Not by its state: one that fear made fell itself ends its attack idle, and a heal may yet reach it.
        const AllyMonster& ally = *mAllyMonsterList[slot];
        return !ally.bSpawn || ally.GetCurrentHp() < 1;
    });
}

bool IngameManager::CheckEnableAttack() { return GetCurrentState() != eBattleState::Battle || mMonster->IsFighting(); }

// The living list must not be empty, so callers check IsPartyDown first. The draw is a position in
// that list, not a slot: with slots 0 and 2 alive, a draw of 1 gives slot 2.
AllyMonster& IngameManager::PickLivingAlly() {
    const int pick = world().random().Range(0, static_cast<int>(mAllyMonsterIndexList.size()));
    return *mAllyMonsterList[mAllyMonsterIndexList[pick]];
}

void IngameManager::MonsterDamage(MonsterType eMonsterType, DamageType eAttackType, int damage, float criDamage,
                                  bool bCri, bool bIsFear) {
    if (IsPartyDown()) return;
    // Drawn even when the hit goes to the wild monster. The attacker is not left out, so a feared
    // member may strike itself.
    AllyMonster& teammate = PickLivingAlly();
    if (RollMisstrike(bIsFear)) return Deliver(teammate, eMonsterType, eAttackType, damage, criDamage, bCri);
    ShowPartyEffect(eAttackType);
    Deliver(*mMonster, eMonsterType, eAttackType, damage, criDamage, bCri);
}

void IngameManager::AllyMonsterDamage(MonsterType eMonsterType, DamageType eAttackType, int damage, float criDamage,
                                      bool bCri, bool bIsFear) {
    if (IsPartyDown()) return;
    // The coin comes before the pick here and after it in MonsterDamage. Swapping them would give
    // other results from the same random sequence.
    const bool hitsItself = RollMisstrike(bIsFear);
    AllyMonster& ally = PickLivingAlly();
    if (!hitsItself) return Deliver(ally, eMonsterType, eAttackType, damage, criDamage, bCri);
    ShowPartyEffect(eAttackType);
    Deliver(*mMonster, eMonsterType, eAttackType, damage, criDamage, bCri);
}

// Built from the living list, so the order is the one in which members were added.
TargetList IngameManager::LivingSide() const {
    TargetList side = MakeTargetList();
    for (int slot : mAllyMonsterIndexList) side->push_back(mAllyMonsterList[slot]);
    return side;
}

// Goes by bSpawn and not by the living list. With false it finds the manned members that are off
// the field, which are the ones a revival needs.
TargetList IngameManager::TeamSide(bool spawned) const {
    TargetList side = MakeTargetList();
    for (int slot = 0; slot < kTeamSize; ++slot) {
        if (IsManned(slot) && mAllyMonsterList[slot]->bSpawn == spawned) side->push_back(mAllyMonsterList[slot]);
    }
    return side;
}

// UseSkill takes the user's own side first and the opposing side second; the allies' version
// passes them the other way round.
void IngameManager::MonsterUseSkill(int skillId, int skillLv, const std::vector<AbnormalItem>& mAbnormalItemList,
                                    bool isFear) {
    if (IsPartyDown()) return;
    SkillManager::instance().UseSkill(skillId, skillLv, mAbnormalItemList, MakeTargetList({mMonster}), LivingSide(),
                                      isFear);
}

void IngameManager::AllyMonsterUseSkill(int skillId, int skillLv, const std::vector<AbnormalItem>& mAbnormalItemList,
                                        bool isFear) {
    if (IsPartyDown() || !mMonster->bSpawn) return;
    // A single revival item turns the whole skill to the fallen. With slots 0 to 2 manned and 1
    // despawned, such a skill gets slot 1, and any other skill gets the living list.
    const bool revives =
        std::ranges::count(mAbnormalItemList, AbnormalType::AbnormalType_Revival, &AbnormalItem::eAbnormalType) > 0;
    SkillManager::instance().UseSkill(skillId, skillLv, mAbnormalItemList, revives ? TeamSide(false) : LivingSide(),
                                      MakeTargetList({mMonster}), isFear);
}

void IngameManager::UseItemSkill(int itemId) {
    if (!IsPartyDown()) SkillManager::instance().UseItem(itemId, TeamSide(true), MakeTargetList({mMonster}));
}
