/*
 * Draws the egg that `HatchManager` holds and passes the player's input to it. `ShowPopup` lends
 * the manager its two sprites and calls the team in. From then on `Update` polls for hits, fills
 * the crack line and starts the burst once the egg is broken. `ClosePopup` ends the battle.
 */
#include "collection/hatch/HatchPopup.h"

#include "battle/effects/EffectManager.h"
#include "battle/input/InputManager.h"
#include "collection/hatch/HatchManager.h"
#include "engine/anim/Animator.h"
#include "engine/scene/World.h"
#include "engine/ui/Input.h"
#include "engine/ui/Sprite.h"

namespace {

constexpr std::string_view kHitClip = "Hit";
constexpr std::string_view kBurstClip = "Burst";

}  // namespace

void HatchPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(eggImg, "EggImg");
    Bind(eggLine, "EggImg/EggLine");
    Bind(mEggAni, "EggImg");
    Bind(mChips, "Chips");
}

void HatchPopup::ShowPopup() {
    CreateUIObj();
    // Closing in the middle of a wobble cuts it short.
    bAni = false;
    eggImg->object().rotation = 0;
    mChips->SetActive(false);
    UIPopup::ShowPopup();

    HatchManager& hatch = HatchManager::instance();
    hatch.SpawnEgg(eggImg, eggLine);
    hatch.SpawnAlly();
}

void HatchPopup::ClosePopup() {
    HatchManager::instance().EndBattle();
    EffectManager::instance().ShowSlideEffect(world().input().pointer(), false, false);
    UIPopup::ClosePopup();
}

void HatchPopup::Update() {
    const HatchManager& hatch = HatchManager::instance();
    if (hatch.currentEgg == HatchManager::kNoEgg) return;
    if (!hatch.bDie) TakePlayerHits();
    // The cracks grow as health falls: 75 of 100 left gives a fill of 0.25. The check avoids a
    // division by zero.
    if (hatch.MaxHp > 0) eggLine->fillAmount = 1 - static_cast<float>(hatch.Hp) / static_cast<float>(hatch.MaxHp);
    // Comparing the state keeps the burst from being started again on each frame.
    if (hatch.bDie && mEggAni->isActiveAndEnabled() && mEggAni->state() != kBurstClip) mEggAni->Play(kBurstClip);
}

void HatchPopup::TakePlayerHits() {
    InputManager& input = InputManager::instance();
    const auto hit = [this](DamageType kind) {
        HatchManager::instance().Damage(kind);
        EggHitAni();
    };
    // One frame can land several kinds of hit. If the first breaks the egg, the manager ignores
    // the others.
    if (input.IsMouseTouch()) hit(DamageType::Touch);
    if (input.IsSlide()) hit(DamageType::Slide);
    if (input.IsShake()) hit(DamageType::Shake);
}

void HatchPopup::EggHitAni() {
    if (bAni || !isActiveAndEnabled()) return;
    StartRoutine(WobbleRoutine());
    // Quick hits still wobble the egg, but a clip that is playing runs to its end.
    if (mEggAni->playing()) return;
    mEggAni->Play(kHitClip);
    mChips->Restart();
}

engine::Routine HatchPopup::WobbleRoutine() {
    bAni = true;
    eggImg->object().rotation = nextValue;
    co_await engine::NextFrame();
    eggImg->object().rotation = 0;
    bAni = false;
    // The tilt changes sides each time: -1 degree, then 1, each held for one frame.
    nextValue = -nextValue;
}
