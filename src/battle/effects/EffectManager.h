#pragma once

#include "battle/effects/DamageValueType.h"
#include "battle/effects/EffectPool.h"
#include "core/MonoSingleton.h"

class DamageEffect;

/// Owns the damage numbers, the touch bursts and every effect on the wild monster's side. All are made when it wakes.
class EffectManager : public Utils::MonoSingleton<EffectManager> {
public:
    static constexpr int kDamageNumbers = 200;
    static constexpr int kTouchBursts = 50;

    void Awake() override;

    // The player's own attacks. With `bWorld` the point is the screen's, otherwise this object's.
    void ShowTouchEffect(engine::Vec2 touchPos, bool bWorld);
    void ShowSlideEffect(engine::Vec2 mousePos, bool bShow, bool bWorld);
    bool ActiveSlideEffect() const { return mSlideEffect->activeSelf(); }
    void ShowShakeEffect(bool bShow) { mShakeEffect->SetActive(bShow); }
    /// The effect and sound of an attack tool; any other item has none.
    void ShowUseItemEffect(int itemId);

    // The allies' attacks.
    void ShowPartyTouchEffect() { mPartyTouchEffect->Restart(); }
    void ShowPartySlideEffect() { mPartySlideEffect->Restart(); }
    void ShowPartyShakeEffect() { mPartyShakeEffect->Restart(); }
    void ShowPartySkillTouchEffect() { mPartySkillTouchEffect->Restart(); }
    void ShowPartySkillSlideEffect() { mPartySkillSlideEffect->Restart(); }
    void ShowPartySkillShakeEffect() { mPartySkillShakeEffect->Restart(); }

    // The wild monster's states.
    void ShowBuffEffect() { mBuffEffect->Restart(); }
    void ShowDebuffEffect() { mDebuffEffect->Restart(); }
    void ShowStunEffect(bool bShow) { mStunEffect->SetActive(bShow); }
    void ShowFearEffect(bool bShow) { mFearEffect->SetActive(bShow); }
    void ShowShieldEffect(bool bShow) { mShieldEffect->SetActive(bShow); }
    void ShowShieldInvincible(bool bShow) { mShieldInvincibleEffect->SetActive(bShow); }
    /// Ends the four lasting effects.
    void DisableEffectAll();
    void ShowGetMonsterEffect() { mMonsterGetEffect->Restart(); }
    void ShowRunMonsterEffect() { mRunAwayEffect->Restart(); }

    // Damage numbers.
    /// A number for the caller to place and show; it returns by itself.
    DamageEffect& GetDamage();
    /// A number over the wild monster or the egg.
    void ShowDamage(int damage, DamageValueType eDamageValueType);

    void ReturnPool(DamageEffect& number);
    void ReturnPool(engine::GameObject& touchBurst);

    EffectPool<DamageEffect> damageEffectPoolList;
    EffectPool<engine::GameObject> touchEffectPoolList;

private:
    void FillPools();
    void BindEffects();
    void PutAway(DamageEffect& number);

    engine::Ref<engine::GameObject> damageEffectPool;
    engine::Ref<engine::GameObject> mSlideEffect;
    engine::Ref<engine::GameObject> mShakeEffect;

    engine::Ref<engine::GameObject> mPartyTouchEffect;
    engine::Ref<engine::GameObject> mPartySlideEffect;
    engine::Ref<engine::GameObject> mPartyShakeEffect;
    engine::Ref<engine::GameObject> mPartySkillTouchEffect;
    engine::Ref<engine::GameObject> mPartySkillSlideEffect;
    engine::Ref<engine::GameObject> mPartySkillShakeEffect;

    engine::Ref<engine::GameObject> mBuffEffect;
    engine::Ref<engine::GameObject> mDebuffEffect;
    engine::Ref<engine::GameObject> mStunEffect;
    engine::Ref<engine::GameObject> mFearEffect;
    engine::Ref<engine::GameObject> mShieldEffect;
    engine::Ref<engine::GameObject> mShieldInvincibleEffect;
    engine::Ref<engine::GameObject> mRunAwayEffect;
    engine::Ref<engine::GameObject> mMonsterGetEffect;

    engine::Ref<engine::GameObject> mItemBombEffect;
    engine::Ref<engine::GameObject> mItemCanonEffect;
    engine::Ref<engine::GameObject> mItemLaserEffect;
    engine::Ref<engine::GameObject> mItemShotEffect;
    engine::Ref<engine::GameObject> mItemStoneEffect;
    engine::Ref<engine::GameObject> mItemWhipEffect;
};
