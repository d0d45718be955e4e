#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class Sprite;
}  // namespace engine

/// One wild egg of an egg step. Each of its lives takes some hits to break, and yields an egg.
class EggMonster : public engine::Component {
public:
    /// `vPos` is where the egg stands.
    void Spawn(int id, engine::Vec2 vPos, engine::Vec2 vSize);
    void Damage(int damage);
    void DeSpawn();

    void Load(const engine::Attributes& attributes) override;

    int mId = 0;
    int mHp = 0;  ///< Hits left in this life.
    int mLife = 0;
    int mSetHp = 0;
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::Sprite> eggSprite;
    /// The crack over the shell, which grows as the hits of a life are spent and heals with the next life.
    engine::Ref<engine::Sprite> eggCrack;
    engine::Ref<engine::Collider> eggCollider;
    engine::Vec2 eggPos;
    /// The copy that flies to the counter. It lies outside this object, which the last life hides.
    engine::Ref<engine::Sprite> eggEffectSprite;
    bool bSpawn = false;

private:
    void BreakLife();
    void ShowFlight();
    void Collect();
    void ShowCrack();

    engine::Ref<engine::GameObject> mShadow;  ///< Drawn for an egg one unit wide.
    engine::Tween mShake;
    engine::Tween mFlight;
    int mEggsInFlight = 0;
};
