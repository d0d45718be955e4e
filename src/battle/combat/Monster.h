#pragma once

#include "battle/combat/Monster_FSM.h"

namespace engine {
class Animator;
class Skeleton;
class Sprite;
}  // namespace engine

/// The wild monster of a battle step, which may rage or run away and is captured when beaten.
class Monster : public Monster_FSM {
public:
    void CreateUIObj();
    void Spawn(int id, int level, int skillLv, float attackSpeed, int rewardId);
    /// Takes the monster away without a reward.
    void DeSpawn();
    void StatInit(int monsterId, int monsterLv, int skillLv, float attackSpeed);

    void Attack() override;
    void Damage(StrongType eStrongType, DamageType eAttackType, int damage, float criDamage, bool bCritical,
                bool bSkill) override;
    void ShowBuffEffect(const Buff& buff) override;
    void ShowAbnormalEffect(const Abnormal& abnormal) override;
    void Die();
    void Rage();
    void Run();

    /// There to be fought: neither beaten, fled nor in the middle of its rage.
    bool IsFighting();

    void Update() override;

    int mId = 0;
    float fTime = 0;      ///< The attack timer, which carries over to the next monster.
    float tempValue = 0;  ///< This frame's attack-speed buffs.
    engine::Ref<engine::Sprite> mMonsterImg;
    engine::Ref<engine::Skeleton> mMonsterSkeleton;
    engine::Ref<engine::Animator> mAni;      ///< Moves the still picture.
    engine::Ref<engine::Animator> mMoodAni;  ///< Moves the whole body as it strikes, rages, flees or is caught.
    bool bPause = false;
    bool bRage = false;
    bool bHasAniMation = false;
    bool bRageCheck = false;
    bool bRunCheck = false;

private:
    void ShowLastingEffect(AbnormalType type, bool bShow) override;

    void ShowBody(const TData_Monster& row);
    void ShowStillPicture(const TData_Monster& row);
    void Flinch();
    void UpdateGauges();
    bool TryRage();
    bool TryRun();
    void Leave();

    engine::Routine DieRoutine();
    engine::Routine RageRoutine();
    engine::Routine RunRoutine();
};
