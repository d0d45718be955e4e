/*
 * Plays one team slot in the hatch battle: `Spawn` loads the monster's record and `Update` waits
 * out the start delay before it runs the attack timer.
 */
#include "collection/hatch/HatchAllyMonster.h"

#include "collection/CollectionHost.h"
#include "collection/hatch/HatchManager.h"
#include "engine/scene/World.h"
#include "player/User.h"

void HatchAllyMonster::Spawn(int num, int invenId) {
    Init();
    bSpawn = true;
    n = num;
    fStartDelay = StartDelayOfSlot(num);
    StatInit(invenId);
    // A monster without health still fills its slot and gauge, but `Update` returns early, so it
    // does not attack.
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
    // This hit can break the egg, which despawns the whole team, this member included, before the
    // next line runs.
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
