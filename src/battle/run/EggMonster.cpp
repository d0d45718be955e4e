/*
 * Runs a wild egg on the battlefield from its appearance to its last collected egg. Damage wears
 * down one life at a time; each broken life refills the hits, or hides the egg if it was the last,
 * and sends a picture flying to the HUD counter. The reward is not paid on breaking but in
 * Collect, when that life's flight time is over. The effect sprite is shared by all flights, so
 * mEggsInFlight tells when it may be hidden and the egg given up.
 */
#include "battle/run/EggMonster.h"

#include <algorithm>

#include "battle/hud/IngameUIWnd.h"
#include "battle/run/GameManager.h"
#include "data/GExcelTableManager.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "player/User.h"

using engine::Vec2;

namespace {

constexpr float kTilt = -20;
constexpr float kShakeStrength = 5;
constexpr float kShakeSeconds = 0.5f;
constexpr float kFlightSeconds = 1;
constexpr float kLandingScale = 0.2f;
constexpr float kFlightTurn = -360;

}  // namespace

void EggMonster::Load(const engine::Attributes& attributes) {
    attributes.Read("effect", eggEffectSprite);
    mGo = &object();
}

void EggMonster::Spawn(int id, Vec2 vPos, Vec2 vSize) {
    const TData_Quimbo& row = Tables().mQuimboTable.Require(id);
    if (!eggSprite) {
        Bind(eggSprite, "Shell");
        Bind(eggCrack, "Shell/Crack");
        Bind(eggCollider, ".");
        Bind(mShadow, "Shadow");
    }
    mId = id;
    bSpawn = true;
    // The rolled number is kept in mSetHp as well, for refilling each new life and for measuring
    // the crack.
    mSetHp = mHp = world().random().Between(row.WildQuimboMinHit, row.WildQuimboMaxHit);
    mLife = world().random().Between(row.QuimboGetMin, row.QuimboGetMax);

    eggPos = vPos;
    // The effect sprite is placed on its own, which also undoes the shrinking and turning of an
    // earlier flight.
    for (engine::GameObject* placed : {mGo.get(), &eggEffectSprite->object()}) {
        placed->position = vPos;
        placed->scale = {1, 1};
        placed->rotation = kTilt;
    }
    for (engine::Sprite* sprite : {eggSprite.get(), eggEffectSprite.get()}) {
        sprite->SetSprite(ConstUtil::GetEggSprite(id));
        // A flight sets the effect sprite's pivot to the centre, so it has to be put back for a
        // reused egg.
        sprite->pivot = engine::Pivot::Bottom;
        sprite->SetSize(vSize);
    }
    eggCrack->SetSprite(ConstUtil::GetEggLineSprite(id));
    eggCrack->pivot = engine::Pivot::Bottom;
    eggCrack->SetSize(vSize);
    ShowCrack();
    mShadow->scale = Vec2{1, 1} * vSize.x;
    // The sprites stand on their bottom edge, so a picture 100 high needs its collider centred at
    // 50.
    eggCollider->center = {0, vSize.y / 2};
    eggCollider->size = vSize;
    SetActive(true);
}

void EggMonster::Damage(int damage) {
    // After the last life the hits stay at 0 or below, and further blows are ignored.
    if (mHp <= 0) return;
    mHp -= damage;
    mShake.Kill();
    mShake = engine::tween::Shake(*this, eggSprite->object(), kShakeStrength, kShakeSeconds);
    // The life breaks before the crack is drawn, so a refilled egg appears whole again. Damage
    // beyond the last hit is not carried into the next life.
    if (mHp <= 0) BreakLife();
    ShowCrack();
}

void EggMonster::ShowCrack() {
    // With 3 of 10 hits left the crack is filled to 0.7. Overkill is held at 0, and a total of 0
    // counts as whole instead of dividing by zero.
    const float left = mSetHp > 0 ? static_cast<float>(std::max(mHp, 0)) / static_cast<float>(mSetHp) : 1;
    eggCrack->fillAmount = 1 - left;
}

void EggMonster::BreakLife() {
    // An egg with two lives refills at the first break and hides at the second, yet each break
    // sends off one egg.
    if (--mLife > 0) {
        mHp = mSetHp;
    } else {
        SetActive(false);
    }
    ShowFlight();
    // Timed apart from the picture, which a life that breaks during the flight takes over.
    ++mEggsInFlight;
    engine::tween::Wait(*this, kFlightSeconds).OnComplete([this] { Collect(); });
}

void EggMonster::ShowFlight() {
    engine::GameObject& flyer = eggEffectSprite->object();
    // Positions are relative to the parent, so the counter's place on the HUD is brought into the
    // flyer's parent space.
    const Vec2 counter = flyer.parent()->worldTransform().Inverse() * IngameUIWnd::instance().GetEggIconPosition();
    const auto place = [this, &flyer, counter](float progress) {
        flyer.position = engine::Lerp(eggPos, counter, progress);
        flyer.scale = Vec2{1, 1} * engine::Lerp(1.0f, kLandingScale, progress);
        flyer.rotation = kTilt + kFlightTurn * progress;
    };
    // Placing the flyer at the start before it is switched on keeps it from appearing where the
    // last flight left it.
    place(0);
    eggEffectSprite->pivot = engine::Pivot::Center;
    flyer.SetActive(true);
    mFlight.Kill();
    mFlight = engine::tween::Value(*eggEffectSprite, 0, 1, kFlightSeconds, place).SetEase(engine::Ease::Linear);
}

void EggMonster::Collect() {
    User::instance().AddWildEgg(mId);
    ++GameManager::instance().mGetEggCount;
    IngameUIWnd::instance().RefreshItemUI();
    // If two lives break within a second, the first landing pays its egg and stops here, leaving
    // the picture to the flight still under way.
    if (--mEggsInFlight > 0) return;
    eggEffectSprite->SetActive(false);
    // An egg with lives left stays on the field once its flights are done.
    if (mLife <= 0) DeSpawn();
}

void EggMonster::DeSpawn() {
    bSpawn = false;
    SetActive(false);
}
