#pragma once

#include <vector>

#include "battle/combat/AbnormalManager.h"
#include "battle/run/Ingame_FSM.h"
#include "engine/scene/Registry.h"

class AllyMonster;
class AutoAttackButton;
class EggMonster;
class Monster;

/// Runs the battle scene: steps through the run, and carries hits, skills and tools between the two sides.
class IngameManager : public Ingame_FSM {
public:
    static void Declare(engine::Handlers<IngameManager>& handlers);

    // The buttons.

    /// Pays for a step and sets off; too few hearts never stop it.
    void ExploreButton();
    void ReturnHouse();
    void LeftButton();
    void RightButton();

    // Hits and skills. None of them does anything once the whole party is down.

    /// A team member's hit on the wild monster.
    void MonsterDamage(MonsterType eMonsterType, DamageType eAttackType, int damage, float criDamage, bool bCri,
                       bool bIsFear);
    /// The wild monster's hit on a team member.
    void AllyMonsterDamage(MonsterType eMonsterType, DamageType eAttackType, int damage, float criDamage, bool bCri,
                           bool bIsFear);
    void MonsterUseSkill(int skillId, int skillLv, const std::vector<AbnormalItem>& mAbnormalItemList, bool isFear);
    void AllyMonsterUseSkill(int skillId, int skillLv, const std::vector<AbnormalItem>& mAbnormalItemList, bool isFear);
    void UseItemSkill(int itemId);
    /// False while a battle has nobody to hit.
    bool CheckEnableAttack();

    void AddUserBuff(const Buff& mBuff);
    void ClearAllBuff();
    void ClearUserBuff() { mUserBuffList.clear(); }

    // The party.

    void SpawnAlly(bool bRevival, bool bAd);
    /// Puts a team slot on the living list.
    void AddAlly(int teamInvenId);
    void AllyRevival(bool bAd);
    bool IsPartyDown() const { return mAllyMonsterIndexList.empty(); }

    // Pausing, which only the road and the two kinds of fight allow.

    void GamePause();
    void ShowAutoPopup();
    void GameResume();
    /// Switches auto attack off, so that it must be paid for again.
    void RefreshAuto();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    engine::Ref<Monster> mMonster;
    /// The living list: the slots of the members that can still fight, each once.
    std::vector<int> mAllyMonsterIndexList;
    std::vector<engine::Ref<AllyMonster>> mAllyMonsterList;
    engine::Ref<AutoAttackButton> mAutoButton;
    /// Buffs on the player's own attacks.
    std::vector<Buff> mUserBuffList;
    std::vector<engine::Ref<EggMonster>> mEggMonsterList;
    DamageType eAutoDamageType = DamageType::Touch;
    bool bEnd = false;  ///< The result or the fail popup has been opened.
    bool bAuto = false;
    bool bPause = false;
    float fAutoDelayTime = 0;
    float fTime = 0;  ///< The auto attack's timer.
    int mUserTouchPower = 0;
    int mUserSwipePower = 0;
    int mUserShakePower = 0;
    int mBuffUserTouchPower = 0;
    int mBuffUserSwipePower = 0;
    int mBuffUserShakePower = 0;
    int mExploreCount = 0;
    bool bUseRoullette = false;

private:
    // The steps of a run (IngameManager.cpp).
    void UpdateTeamGauges();
    void UpdateExplore();
    void UpdateTransition();
    void UpdateGift();
    void UpdateResult();
    void HandOver(eBattleState next, float delay = 0);
    void BeginNextStep();
    void OfferRoulette();
    void FinishRun();
    bool CanPause() const;
    void SetPaused(bool paused);

    // The two kinds of fight (IngameFight.cpp).
    void UpdateBattle();
    void UpdateEggBattle();
    void SumUserBuffs();
    void SetUserBonuses(int touch, int slide, int shake);
    bool IsAutoHitDue();
    void StrikeMonster();
    void PlayerHit(DamageType kind);
    void StrikeEggs();
    void HitTouchedEgg();
    void HitAllEggs();
    void ClearFightEffects();
    void HideSlideTrail();
    void UseTool(int& equipSlot);

    // The two sides (IngameParty.cpp).
    void DropFallenAllies();
    AllyMonster& PickLivingAlly();
    TargetList LivingSide() const;
    TargetList TeamSide(bool spawned) const;
};
