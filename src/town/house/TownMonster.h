#pragma once

#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/ui/Sprite.h"
#include "town/house/Wandering.h"

enum class eTownMonsterState { Idle, Move };

/// One monster strolling about the town. A monster without a skeleton stays on its spot.
class TownMonster : public engine::Component {
public:
    void CreateUIObj();
    /// Shows the owned monster `invenId`, whose table id is `id`. Its place and state go on from where they were.
    void Spawn(int invenId, int id, bool bHasAni);
    void Despawn() { SetActive(false); }
    void Update() override;

    int monsterInvenId = 0;

private:
    void ChangeState(eTownMonsterState state);
    void PlayStateAnimation();

    engine::Ref<engine::Skeleton> mSkeleton;
    engine::Ref<engine::Sprite> mStill;
    engine::Ref<engine::Animator> mStillAnimator;
    eTownMonsterState monsterState = eTownMonsterState::Idle;
    float fTime = 0;  ///< In the current state.
    Hop mHop;
    int monsterDirection = -1;  ///< The way the drawing faces: -1 left, 1 right.
};
