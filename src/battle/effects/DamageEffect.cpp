/*
 * Shows one damage number from start to finish. `ShowEffect` picks size, colour and look by side
 * and damage type, places the label and starts `RiseRoutine`, which moves and fades it frame by
 * frame and then hands it to `EffectManager`. Being put away there disables the number, which
 * clears `bAni` for its next use.
 */
#include "battle/effects/DamageEffect.h"

#include "battle/effects/EffectManager.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

struct SideStyle {
    float rise;
    float speed;
    float fontSize;
    Color color;
    const char* markup;
};

// Rise divided by speed gives the time on show: 30 / 75 is 0.4 seconds for an ally, 150 / 250 is
// 0.6 for an enemy.
constexpr SideStyle kAllySide{30, 75, 32, {1, 0, 0}, ""};
constexpr SideStyle kEnemySide{150, 250, 60, kWhite, "<b>"};

}  // namespace

void DamageEffect::Load(const Attributes& attributes) {
    attributes.Read("label", mLabel);
    attributes.Read("critical", mCriticalBg);
    const auto readLook = [&](std::string_view tag, TextLook& look) {
        attributes.ForEach(tag, [&](const Attributes& element) { look.Load(element); });
    };
    readLook("Normal", mDamageFontMaterial1);
    readLook("Skill", mDamageFontMaterial2);
    readLook("Critical", mDamageFontMaterial3);
    readLook("Ally", mDamageFontAlly);
}

const TextLook& DamageEffect::EnemyLook(DamageValueType type) const {
    if (type == DamageValueType::Critical) return mDamageFontMaterial3;
    return type == DamageValueType::Skill ? mDamageFontMaterial2 : mDamageFontMaterial1;
}

void DamageEffect::ShowEffect(int value, Vec2 vPos, bool bAlly, DamageValueType eDamageValueType) {
    if (!mLabel) return;
    const SideStyle& side = bAlly ? kAllySide : kEnemySide;
    fValue = side.rise;
    fSpeed = side.speed;
    mLabel->style.fontSize = side.fontSize;
    // Also restores the alpha that the previous rise took away.
    mLabel->color = side.color;
    mLabel->look = bAlly ? mDamageFontAlly : EnemyLook(eDamageValueType);
    mLabel->SetText(side.markup + (value == 0 ? "Miss" : std::to_string(value)));
    mCriticalBg->SetActive(!bAlly && eDamageValueType == DamageValueType::Critical);

    object().position = {bAlly ? 0 : vPos.x, vPos.y};
    SetActive(true);
    if (!bAni) StartRoutine(RiseRoutine());
}

Routine DamageEffect::RiseRoutine() {
    bAni = true;
    // Measured from the place just set, so the position must be final before the routine starts.
    const float top = object().position.y + fValue;
    while (object().position.y < top) {
        object().position.y += world().deltaTime() * fSpeed;
        // Alpha drops by 1 a second, so an enemy's number loses about 0.6 and is still partly
        // visible when it goes.
        mLabel->color.a -= world().deltaTime();
        co_await NextFrame();
    }
    EffectManager::instance().ReturnPool(*this);
}
