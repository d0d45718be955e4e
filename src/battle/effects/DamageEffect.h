#pragma once

#include "battle/effects/DamageValueType.h"
#include "engine/ui/Label.h"

namespace engine {
class Sprite;
}

/// A pooled damage number, which rises, fades and goes back to the pool.
///
/// Attributes: label and critical (paths). The elements Normal, Skill, Critical and Ally each hold a text look.
class DamageEffect : public engine::Component {
public:
    /// A value of 0 reads "Miss". An ally's number is small and red whatever its type.
    void ShowEffect(int value, engine::Vec2 vPos, bool bAlly, DamageValueType eDamageValueType);

    void Load(const engine::Attributes& attributes) override;
    void OnDisable() override { bAni = false; }

private:
    const engine::TextLook& EnemyLook(DamageValueType type) const;
    engine::Routine RiseRoutine();

    engine::Ref<engine::Label> mLabel;
    engine::Ref<engine::Sprite> mCriticalBg;
    engine::TextLook mDamageFontMaterial1;
    engine::TextLook mDamageFontMaterial2;
    engine::TextLook mDamageFontMaterial3;
    engine::TextLook mDamageFontAlly;
    bool bAni = false;
    float fValue = 0;  ///< How far it rises.
    float fSpeed = 0;
};
