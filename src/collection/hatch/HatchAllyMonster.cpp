#include "collection/hatch/HatchAllyMonster.h"

#include "collection/CollectionHost.h"
#include "collection/hatch/HatchManager.h"
#include "engine/scene/World.h"
#include "player/User.h"

namespace {

/// Each slot starts this much later than the one before it, so that the hits don't all fall together.
constexpr float kStartDelayPerSlot = 0.2f;

}  // namespace

void HatchAllyMonster::Spawn(int num, int invenId) {
    Init();
    bSpawn = true;
    n = num;
    fStartDelay = static_cast<float>(num) * kStartDelayPerSlot;
    StatInit(invenId);
    bDie = mHp <= 0;
    SetActive(true);
    CollectionHost::current().UpdateTeamHpGauge(n, mHp, mMaxHp);
}

void HatchAllyMonster::DeSpawn() {
    bSpawn = false;
    SetActive(false);
}

void HatchAllyMonster::StatInit(int invenId) {
    const Monster_InvenData& record = User::instance().mMonsterInvenList.at(invenId);
    LoadRecordStats(record);
    mMaxHp = record.Hp;
}

void HatchAllyMonster::Attack() {
    Monster_FSM::Attack();
    HatchManager::instance().Damage(mDamage);
    CollectionHost::current().AttackTeamBox(n);
}

void HatchAllyMonster::Update() {
    if (!bSpawn || bDie) return;
    FSM->Update();
    if (fStartDelay > 0) {
        fStartDelay -= world().deltaTime();
    } else {
        RunAttackTimer(fTime);
    }
    ActOnState();
}
