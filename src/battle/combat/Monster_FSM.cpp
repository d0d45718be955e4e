/*
 * Holds the rules of combat that fighters share: attack wind-up, hit resolution, healing, buffs
 * and statuses. A subclass drives them once a frame, as Monster does: RunAttackTimer may enter
 * Attack, AgeStatuses runs times down, ActOnState makes the attack and returns to Idle,
 * ExpireStatuses ends what is over. Buffs leave the base stats alone; they are worked into a copy
 * when an attack or a hit is resolved. Lasting statuses act through flags that AddAbnormal sets
 * and Expire clears, so list and flags have to stay in step.
 */
#include "battle/combat/Monster_FSM.h"

#include <cmath>

#include "battle/combat/BattleCalculator.h"
#include "data/GExcelTableManager.h"
#include "engine/scene/World.h"
#include "player/ConstUtil.h"
#include "player/records/Monster_InvenData.h"

using BattleCalculator::ByKind;
using enum AbnormalType;

void Monster_FSM::Init() {
    if (FSM) return;
    FSM = std::make_unique<FSM_Machine<Monster_FSM, eMonsterState>>(*this, false);
    MonsterIdle = &FSM->RegisterState(std::make_unique<Monster_Idle>());
    MonsterAttack = &FSM->RegisterState(std::make_unique<Monster_Attack>());
    MonsterHit = &FSM->RegisterState(std::make_unique<Monster_Hit>());
    MonsterDie = &FSM->RegisterState(std::make_unique<Monster_Die>());
    MonsterRage = &FSM->RegisterState(std::make_unique<Monster_Rage>());
    ChangeState(eMonsterState::Idle);
}

eMonsterState Monster_FSM::GetCurrentState() {
    Init();
    return FSM->GetCurrentStateID();
}

void Monster_FSM::ChangeState(eMonsterState state) { FSM->ChangeState(state, 0); }

void Monster_FSM::FixedUpdate() {
    if (bSpawn) FSM->FixedUpdate();
}

void Monster_FSM::LoadKindStats(const TData_Monster& row) {
    eMonsterType = ConstUtil::GetMonsterType(row.ItemID);
    mDir = row.Direction;
    mBaseDodgeRate = row.BaseDodgeRate;
    mBaseReduceDamage = row.BaseReduceDamage;
    mBaseReduceDamageRate = row.BaseReduceDamageRate;
    mBaseAbsorbRate = row.BaseAbsorbRate;
    mTouchPer = row.TouchAttackChance;
    mSwipePer = row.SlideAttackChance;
    mShakePer = row.ShakeAttackChance;
}

void Monster_FSM::LoadRecordStats(const Monster_InvenData& record) {
    const TData_Monster& row = Tables().mMonsterTable.Require(record.Id);
    LoadKindStats(row);
    mLv = record.Lv;
    mMaxHp = record.MaxHp;
    mHp = record.Hp;
    mTouchPower = record.TouchPower;
    mSwipePower = record.SwipePower;
    mShakePower = record.ShakePower;
    mTouchDefence = record.TouchDefense;
    mSwipeDefence = record.SwipeDefense;
    mShakeDefence = record.ShakeDefense;
    mCriChance = record.CriChance;
    mCriDamage = record.CriDamage;
    mSkillId = record.SkillId;
    mSkillLv = record.SkillLv;
    mAbnormalItemList = LoadSkillEffects(mSkillId, mSkillLv);
    mAttackSpeed = row.BaseAttackSpeed;
    attackDelay = BattleCalculator::GetAttackDelay(mAttackSpeed);
}

void Monster_FSM::RunAttackTimer(float& timer) {
    // With an endless delay the timer stands still. If it kept counting, an attack would fire the
    // moment the delay became finite again.
    if (std::isinf(attackDelay)) return;
    // With a delay of 1 and frames of 0.4 the timer goes 0.4, 0.8, 1.2, and the fourth call
    // attacks. The reset drops the 0.2 left over.
    if (attackDelay > timer) {
        timer += world().deltaTime();
        return;
    }
    timer = 0;
    ChangeState(eMonsterState::Attack);
}

void Monster_FSM::ActOnState() {
    const eMonsterState state = GetCurrentState();
    if (state == eMonsterState::Attack) Attack();
    if (state == eMonsterState::Attack || state == eMonsterState::Hit) ChangeState(eMonsterState::Idle);
}

void Monster_FSM::Attack() {
    eAttackType = ConstUtil::GetAttackType(mTouchPer, mSwipePer, mShakePer);
    const BattleCalculator::Offence base{ByKind(eAttackType, mTouchPower, mSwipePower, mShakePower), mCriChance,
                                         mCriDamage, mBaseAbsorbRate};
    const auto offence = BattleCalculator::WithBuffs(base, eAttackType, mBuffList);
    mDamage = offence.power;
    mCriticalPer = offence.criticalChance;
    mCriticalDamage = offence.criticalBonus;
    mAbsorb = offence.absorb;
    // The heal is a share of the power worked out, not of what the target loses: power 40 at 0.25
    // gives back 10.
    if (mAbsorb > 0) Heal(static_cast<int>(mAbsorb * static_cast<float>(mDamage)));
}

bool Monster_FSM::RollCritical() { return world().random().Range(0.0f, 1.0f) < mCriticalPer; }

void Monster_FSM::Damage(StrongType eStrongType, DamageType kind, int damage, float criDamage, bool bCritical,
                         bool /*bSkill*/) {
    const float dodgeRoll = world().random().Range(0.0f, 1.0f);
    const BattleCalculator::Guard base{ByKind(kind, mTouchDefence, mSwipeDefence, mShakeDefence), mBaseDodgeRate,
                                       mBaseReduceDamage, mBaseReduceDamageRate};
    const auto guard = BattleCalculator::WithBuffs(base, kind, mBuffList);

    // The one-hit shield is spent even on a hit that something else has stopped.
    const bool shielded = std::exchange(isPreventNextDamage, false);
    // Any one of these stops the hit whole, even that of a tool. Otherwise a tool's damage lands
    // in full, while other kinds pass through the buffed defence and reductions.
    if (damage < 1 || shielded || isInvincibility || isPreventDamage || dodgeRoll < guard.dodge) {
        damageValue = 0;
    } else if (kind == DamageType::UseItem) {
        damageValue = damage;
    } else {
        damageValue =
            BattleCalculator::GetRealDamage(eStrongType, damage, guard.defence, static_cast<float>(guard.flatReduction),
                                            guard.reductionRate, criDamage, bCritical);
    }
    // There is no floor at 0 here; Monster::Damage sets one afterwards. A stopped hit takes 0 but
    // still enters Hit.
    mHp -= damageValue;
    if (FSM) ChangeState(eMonsterState::Hit);
}

void Monster_FSM::Heal(int hp) {
    mHp = std::min(mHp + hp, mMaxHp);
    OnHealed();
}

// The argument's type picks the overload: with 200 maximum health, Heal(1) gives one point and
// Heal(1.0f) up to 200.
void Monster_FSM::Heal(float hpPer) { Heal(static_cast<int>(static_cast<float>(mMaxHp) * hpPer)); }

void Monster_FSM::SetCurrentHp(bool bAd) { mHp = BattleCalculator::GetRevivalHp(mMaxHp, bAd); }

void Monster_FSM::AddBuff(const Buff& buff) {
    if (isInvincibility) return;
    if (Buff* held = FindSameEffect(mBuffList, buff)) {
        // An equal or higher level renews the held entry and a lower one is dropped, so a weak
        // buff can't replace a strong one or stack with it.
        if (buff.skillLv >= held->skillLv) Renew(*held, buff);
        return;
    }
    mBuffList.emplace_back(buff).monster = this;
}

void Monster_FSM::AddAbnormal(const Abnormal& abnormal) {
    // Healing comes before the invincibility test, so it works on an invincible fighter too, and
    // it leaves no entry behind.
    if (abnormal.eAbnormalType == AbnormalType_Heal) return Heal(static_cast<int>(abnormal.value));
    if (isInvincibility) return;
    if (Abnormal* held = FindSameEffect(mAbnormalList, abnormal)) {
        if (abnormal.skillLv >= held->skillLv) Renew(*held, abnormal);
        return;
    }
    if (abnormal.eAbnormalType == AbnormalType_Cure) Cure(abnormal.value);
    if (bool* flag = FlagOf(abnormal.eAbnormalType)) *flag = true;
    mAbnormalList.emplace_back(abnormal).monster = this;
}

void Monster_FSM::Cure(float chance) {
    if (world().random().Range(0.0f, 1.0f) >= chance) return;
    for (Abnormal& held : mAbnormalList) {
        // Only the time is cut to 0. The entry stays for ExpireStatuses, which clears its flag and
        // picture through Expire; erasing it here would leave a stun switched on.
        if (held.eAbnormalCategory == AbnormalCategory::Abnormal_Enemy) held.duration = 0;
    }
}

bool* Monster_FSM::FlagOf(AbnormalType type) {
    switch (type) {
        case AbnormalType_Invincibility:
            return &isInvincibility;
        case AbnormalType_Stun:
            return &isSturn;
        case AbnormalType_Fear:
            return &isFear;
        case AbnormalType_IncreaseCooldownTime:
            return &isSkillCoolAbnormal;
        case AbnormalType_PreventDamage:
            return &isPreventDamage;
        default:
            return nullptr;
    }
}

float Monster_FSM::AgeStatuses() {
    const float delta = world().deltaTime();
    float speedBonus = 0;
    for (Buff& buff : mBuffList) {
        buff.UpdateDuration(delta);
        if (buff.eAbnormalType == AbnormalType_AttackSpeed) speedBonus += buff.value;
    }
    for (Abnormal& abnormal : mAbnormalList) abnormal.UpdateDuration(delta);
    return speedBonus;
}

void Monster_FSM::ExpireStatuses() {
    std::erase_if(mBuffList, std::mem_fn(&Buff::HasRunOut));
    for (auto status = mAbnormalList.rbegin(); status != mAbnormalList.rend(); ++status) {
        // Expire looks through the whole list for another entry of the same type, so nothing is
        // erased until the loop is done, and an override must not add or remove entries.
        if (status->HasRunOut()) Expire(*status);
    }
    std::erase_if(mAbnormalList, std::mem_fn(&Abnormal::HasRunOut));
}

void Monster_FSM::Expire(const Abnormal& abnormal) {
    const AbnormalType type = abnormal.eAbnormalType;
    if (bool* flag = FlagOf(type)) {
        // Another skill or a tool may have given the same status for longer.
        const auto outlasts = [type](const Abnormal& held) { return held.eAbnormalType == type && !held.HasRunOut(); };
        // If one stun has run out and a second has 1.5 seconds left, the flag and picture stay
        // until the second ends.
        if (std::ranges::any_of(mAbnormalList, outlasts)) return;
        *flag = false;
        ShowLastingEffect(type, false);
        if (type == AbnormalType_Invincibility) HideRefusedEffects();
    } else if (type == AbnormalType_PreventNextDamage && abnormal.value >= world().random().Range(0.0f, 1.0f)) {
        isPreventNextDamage = true;
        ShowLastingEffect(type, true);
    }
}

/// A status that invincibility turned away was still shown, and has no entry to end its picture.
void Monster_FSM::HideRefusedEffects() {
    if (!isSturn) ShowLastingEffect(AbnormalType_Stun, false);
    if (!isFear) ShowLastingEffect(AbnormalType_Fear, false);
    if (!isPreventDamage && !isPreventNextDamage) ShowLastingEffect(AbnormalType_PreventDamage, false);
}

void Monster_FSM::ClearStatuses() {
    mBuffList.clear();
    mAbnormalList.clear();
    // With the entries gone nothing would expire these flags, so they have to be reset along with
    // the lists.
    isPreventDamage = isPreventNextDamage = isSkillCoolAbnormal = isSturn = isFear = isInvincibility = false;
}
