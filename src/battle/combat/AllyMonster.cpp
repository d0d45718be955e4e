/*
 * Runs one team member through a battle and keeps its health and death in the player's record.
 * Update either fights, when the member is spawned, or waits for a revival status, when it is
 * down. Damage leads to Die, which marks the record, and Revival clears that mark and spawns the
 * member again. The skill cooldown lives in User and is shared by the party, so both a skill and a
 * cooldown status change it there.
 */
#include "battle/combat/AllyMonster.h"

#include "battle/combat/BattleCalculator.h"
#include "battle/hud/IngameUIWnd.h"
#include "battle/hud/TeamBox.h"
#include "battle/run/IngameManager.h"
#include "core/SoundManager.h"
#include "engine/scene/World.h"
#include "player/User.h"

using enum AbnormalType;

namespace {

/// As long as the cut-in plays.
constexpr float kSkillWindUp = 2;

void PlaySound(const char* name) { SoundManager::instance().PlaySFX(name, 0, true); }

}  // namespace

Monster_InvenData& AllyMonster::Record() const { return User::instance().mMonsterInvenList.at(mInvenId); }

TeamBox& AllyMonster::Box() const { return IngameUIWnd::instance().GetTeamBox(n); }

void AllyMonster::CreateUIObj(int invenId) {
    // Later spawns keep the current stats, and with them the inventory id of the first call.
    if (std::exchange(mHasStats, true)) return;
    StatInit(invenId);
    Init();
}

void AllyMonster::StatInit(int invenId) {
    mInvenId = invenId;
    LoadRecordStats(Record());
}

void AllyMonster::Spawn(int num, int invenId, bool bRevival) {
    CreateUIObj(invenId);
    n = num;
    RestartStartDelay();
    ClearStatuses();
    DisableEffecAll();
    if (bRevival) {
        ChangeState(eMonsterState::Idle);
        Box().ShowBlindBox(false);
        mIngameManager->AddAlly(num);
    }
    if (bSpawn && GetCurrentState() == eMonsterState::Die) return;
    // A member recorded as dead goes straight down again, without being activated. Revival has to
    // clear the record first to get past this line.
    if (Record().Die) return Die();

    bSpawn = true;
    SetActive(true);
    const User& user = User::instance();
    IngameUIWnd::instance().UpdateTeamHpGauge(n, mHp, mMaxHp);
    IngameUIWnd::instance().UpdateTeamSkillCoolGauge(n, user.currentSkillCoolTime, user.skillCollTime);
}

void AllyMonster::Update() {
    // A pause or any state other than Battle also holds up revivals, not just attacks.
    if (bPause || !mIngameManager || mIngameManager->GetCurrentState() != eBattleState::Battle) return;
    if (!bSpawn) return AwaitRevival();
    if (mIngameManager->CheckEnableAttack()) Fight();
}

void AllyMonster::Fight() {
    FSM->Update();
    // The start delay runs down even during a stun; only the attack timer stands still.
    if (fStartDelay >= 0) {
        fStartDelay -= world().deltaTime();
    } else if (!isSturn) {
        RunAttackTimer(fTime);
    }
    // The buffs are summed first because the delay depends on them: a speed of 1 with buffs of 1
    // gives 2 attacks a second, so a delay of 0.5.
    fTempValue = AgeStatuses();
    attackDelay = BattleCalculator::GetAttackDelay(mAttackSpeed + fTempValue);
    ActOnState();
    LengthenSkillCooldown();
    ExpireStatuses();
}

void AllyMonster::LengthenSkillCooldown() {
    if (!isSkillCoolAbnormal) return;
    // The search runs from the back of the list and takes one status that still has time left.
    const auto status = std::find_if(mAbnormalList.rbegin(), mAbnormalList.rend(), [](const Abnormal& held) {
        return held.eAbnormalType == AbnormalType_IncreaseCooldownTime && !held.HasRunOut();
    });
    if (status == mAbnormalList.rend()) return;
    isSkillCoolAbnormal = false;
    // The remaining time moves into the party's cooldown, so 3 seconds left make it 3 seconds
    // longer. Zeroing the duration keeps the same time from being added twice.
    User::instance().currentSkillCoolTime += std::exchange(status->duration, 0.0f);
}

void AllyMonster::Expire(const Abnormal& abnormal) {
    // The cooldown status skips the base class's handling, as LengthenSkillCooldown has already
    // cleared its flag.
    if (abnormal.eAbnormalType != AbnormalType_IncreaseCooldownTime) Monster_FSM::Expire(abnormal);
}

void AllyMonster::AwaitRevival() {
    const auto status = std::find_if(mAbnormalList.rbegin(), mAbnormalList.rend(), [](const Abnormal& held) {
        // AbnormalManager gives a revival a duration of 0, so here a status that has run out is
        // the one that takes effect. Its value is the health to return with, read before Spawn
        // clears the list.
        return held.eAbnormalType == AbnormalType_Revival && held.HasRunOut();
    });
    if (status != mAbnormalList.rend()) Revival(static_cast<int>(status->value));
}

void AllyMonster::Attack() {
    Monster_FSM::Attack();
    const bool critical = RollCritical();
    Box().AttackBox();
    mIngameManager->MonsterDamage(eMonsterType, eAttackType, mDamage, critical ? mCriticalDamage : 0, critical, isFear);
}

void AllyMonster::Skill() {
    if (mIngameManager->GetCurrentState() != eBattleState::Battle) return;
    // The cooldown restarts before the wind-up, not when the skill lands.
    User::instance().currentSkillCoolTime = User::instance().skillCollTime;
    StartRoutine(SkillRoutine());
}

engine::Routine AllyMonster::SkillRoutine() {
    PlaySound("UseSkill");
    IngameUIWnd::instance().ShowSkillEffect(Record().Id, Record().SkillId, mDir);
    co_await engine::Seconds(kSkillWindUp);
    mIngameManager->AllyMonsterUseSkill(mSkillId, mSkillLv, mAbnormalItemList, isFear);
}

void AllyMonster::Damage(StrongType eStrongType, DamageType kind, int damage, float criDamage, bool bCritical,
                         bool bSkill) {
    if (!bSpawn) return;
    // A tool's hit has no sound, so the pointer is null then.
    const auto* sound = BattleCalculator::ByKind<const char*>(kind, "EnemyTouchAttack", "Item_Slide", "EnemyShake");
    if (sound) PlaySound(sound);
    if (isPreventNextDamage) Box().ShowShieldEffect(false);
    Monster_FSM::Damage(eStrongType, kind, damage, criDamage, bCritical, bSkill);
    IngameUIWnd::instance().ShowTeamBoxDamage(n, damageValue, kind);
    if (mHp <= 0) {
        // Floored so that UpdateHp below records 0 and not a negative health.
        mHp = 0;
        PlaySound("Dead_Friendly");
        Die();
    }
    UpdateHp();
}

void AllyMonster::Die() {
    ChangeState(eMonsterState::Die);
    // From here Damage ignores hits and Update only looks for a revival.
    bSpawn = false;
    Record().Die = true;
    IngameUIWnd::instance().ShowTeamBoxBlind(n);
}

void AllyMonster::Revival(int hp) {
    // Must come before Spawn, which would otherwise send the member back into Die.
    Record().Die = false;
    Spawn(n, mInvenId, true);
    // Set after Spawn and capped: 500 on a maximum of 300 gives 300.
    mHp = std::min(hp, mMaxHp);
    UpdateHp();
}

void AllyMonster::UpdateHp() { Record().Hp = mHp; }

void AllyMonster::OnHealed() {
    // At once, so that a potion is not wasted on a player who goes home before the next hit.
    if (bSpawn) UpdateHp();
}

void AllyMonster::AddUserBuff(const Buff& buff) { mIngameManager->AddUserBuff(buff); }

void AllyMonster::ShowBuffEffect(const Buff& buff) {
    if (buff.eAbnormalCategory == AbnormalCategory::DeBuff) {
        PlaySound("UseSkill_Debuff");
        Box().ShowDebuffEffect();
    } else if (buff.eAbnormalCategory == AbnormalCategory::Buff) {
        PlaySound("UseSkill_Buff");
        Box().ShowBuffEffect();
    }
}

void AllyMonster::ShowAbnormalEffect(const Abnormal& abnormal) {
    PlaySound("AbnormalSound");
    switch (abnormal.eAbnormalType) {
        case AbnormalType_Heal:
        case AbnormalType_Cure:
            return Box().ShowHealEffect();
        case AbnormalType_Revival:
            return Box().ShowRevivalEffect();
        case AbnormalType_PreventNextDamage:
            // ShowLastingEffect is what displays that shield, through the same box effect as
            // PreventDamage.
            return;  // Its shield shows once the roll for it has succeeded.
        default:
            return ShowLastingEffect(abnormal.eAbnormalType, true);
    }
}

void AllyMonster::ShowLastingEffect(AbnormalType type, bool bShow) {
    if (type == AbnormalType_Invincibility) Box().ShowInvincibleEffect(bShow);
    if (type == AbnormalType_Stun) Box().ShowStunEffect(bShow);
    if (type == AbnormalType_Fear) Box().ShowFearEffect(bShow);
    if (type == AbnormalType_PreventDamage || type == AbnormalType_PreventNextDamage) Box().ShowShieldEffect(bShow);
}

void AllyMonster::DisableEffecAll() {
    // PreventNextDamage can be left out, because hiding PreventDamage hides the shield they share.
    for (AbnormalType type :
         {AbnormalType_Fear, AbnormalType_Stun, AbnormalType_PreventDamage, AbnormalType_Invincibility}) {
        ShowLastingEffect(type, false);
    }
}
