#pragma once

#include "data/GameEnums.h"
#include "engine/scene/Registry.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class AllyMonster;

/// One team member's card in a battle or a hatch: face, gauges and status effects. A tap fires the member's skill.
class TeamBox : public engine::Component {
public:
    static void Declare(engine::Handlers<TeamBox>& handlers);

    void CreateUIObj();
    /// Shows the owned monster `invenId`, or an empty slot for `kEmptySlot`.
    void TeamSetting(int invenId);
    void TeamMonsterSetting(AllyMonster& monster);
    /// The hatch screen's ally, which has no skill to fire.
    void TeamMonsterSetting(engine::Component& hatchMonster);

    void SetHpBar(float hp, float MaxHp);
    /// These two ease toward their value, so they are called every frame.
    void UpdateHpBar(float hp, float MaxHp);
    void UpdateSkillColl(float currentCool, float cool);

    void HitBox(int damage, DamageType eDamageType);
    /// The hop of an attacking member.
    void AttackBox();
    /// Shows the member as down, or back on its feet.
    void ShowBlindBox(bool bShow);

    void ShowBuffEffect() { mBuffEffect->Restart(); }
    void ShowDebuffEffect() { mDeBuffEffect->Restart(); }
    void ShowRevivalEffect() { mSkillRevivalEffect->Restart(); }
    void ShowHealEffect() { mSkillHealEffect->Restart(); }
    void ShowFearEffect(bool bShow) { mSkillFearEffect->SetActive(bShow); }
    void ShowShieldEffect(bool bShow) { mSkillShieldEffect->SetActive(bShow); }
    void ShowInvincibleEffect(bool bShow) { mSkillInvincibleEffect->SetActive(bShow); }
    void ShowStunEffect(bool bShow) { mSkillStunEffect->SetActive(bShow); }

    void OnClickTeamBox();

    int mLv = 0;
    int mEvolutionPhase = 0;
    int mMonsterId = 0;
    int mSkillId = 0;
    int mSkillLv = 0;
    bool bActice = false;  ///< The slot holds a living member.

private:
    void ShowEmpty();
    void SetStanding(bool standing);
    void SetHpFill(float fill);
    engine::Routine HitFlashRoutine();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::Sprite> mIconImg;
    engine::Ref<engine::Label> mLevelLabel;
    engine::Ref<engine::GameObject> mHpGauge;
    engine::Ref<engine::Sprite> mHpBar;
    engine::Ref<engine::Sprite> mStar;
    engine::Ref<engine::Label> mTranscendenceLabel;
    engine::Ref<engine::Sprite> mBack;
    engine::Ref<engine::Sprite> mBoxBack;
    engine::Ref<engine::Sprite> mStateBox;
    engine::Ref<engine::Sprite> mBlindBox;
    engine::Ref<engine::Sprite> mSkillCool;
    engine::Ref<engine::GameObject> mSkillFrame;
    engine::Ref<engine::GameObject> mDamageEffecParent;

    engine::Ref<engine::GameObject> mBuffEffect;
    engine::Ref<engine::GameObject> mDeBuffEffect;
    engine::Ref<engine::GameObject> mSkillFearEffect;
    engine::Ref<engine::GameObject> mSkillInvincibleEffect;
    engine::Ref<engine::GameObject> mSkillRevivalEffect;
    engine::Ref<engine::GameObject> mSkillShieldEffect;
    engine::Ref<engine::GameObject> mSkillStunEffect;
    engine::Ref<engine::GameObject> mSkillHealEffect;
    engine::Ref<engine::GameObject> mTouchEffect;
    engine::Ref<engine::GameObject> mSlideEffect;
    engine::Ref<engine::GameObject> mShakeEffect;

    engine::Ref<AllyMonster> mMonster;
    engine::Ref<engine::Component> mHatchMonster;
};
