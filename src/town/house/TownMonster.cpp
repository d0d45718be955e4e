/*
 * Runs one walker as a machine of two states: it rests for three seconds, walks one hop, then
 * rests again. The hop's target, its end and the tint come from the Wandering functions, while the
 * timer, position and animation are kept here. CreateUIObj has to run before Spawn or Update, as
 * both go through the parts it binds.
 */
#include "town/house/TownMonster.h"

#include "battle/MonsterFigure.h"
#include "data/GExcelTableManager.h"
#include "engine/scene/World.h"
#include "player/ConstUtil.h"

namespace {

constexpr float kRestSeconds = 3;
constexpr float kSpeedPerDistance = 0.5f;

}  // namespace

void TownMonster::CreateUIObj() {
    Bind(mSkeleton, "Figure/Skeleton");
    Bind(mStill, "Figure/Still");
    Bind(mStillAnimator, "Figure/Still");
}

void TownMonster::Spawn(int invenId, int id, bool bHasAni) {
    monsterInvenId = invenId;
    // An id that the table lacks leaves the direction of the previous monster in place.
    if (const TData_Monster* row = Tables().mMonsterTable.TryGetData(id)) monsterDirection = row->Direction;
    mSkeleton->SetActive(bHasAni);
    mStill->SetActive(!bHasAni);
    SetActive(true);
    if (bHasAni) {
        ShowMonsterFigure(*mSkeleton, id);
        PlayStateAnimation();
    } else {
        mStill->SetSprite(ConstUtil::GetMonsterSprite(id));
        mStillAnimator->SetClips(monsterDirection == 1 ? "Animation/Monster_R" : "Animation/Monster_L");
    }
}

void TownMonster::Update() {
    // A monster without animation has its skeleton hidden, so it leaves here and neither moves nor
    // changes its tint.
    if (!mSkeleton->isActiveAndEnabled()) return;
    const float frameTime = world().deltaTime();
    if (monsterState == eTownMonsterState::Move) {
        engine::Vec2& position = object().position;
        position = MoveTowards(position, mHop.targetPos, mHop.targetPosDistance * kSpeedPerDistance * frameTime);
        if (IsHopOver(mHop, position, fTime)) ChangeState(eTownMonsterState::Idle);
    } else if (fTime >= kRestSeconds) {
        ChangeState(eTownMonsterState::Move);
    }
    fTime += frameTime;
    mSkeleton->color = WalkerTint(ConstUtil::GetHpPer(monsterInvenId));
}

void TownMonster::ChangeState(eTownMonsterState state) {
    monsterState = state;
    fTime = 0;
    PlayStateAnimation();
    // Resting keeps the old hop, whose dir the next NextHop needs.
    if (state == eTownMonsterState::Idle) return;
    mHop = NextHop(object().position, mHop.dir, world().cosmeticRandom());
    // A drawing that faces left (-1) is mirrored for a hop to the right, and one that faces right
    // for a hop to the left.
    mSkeleton->object().mirrored = mHop.GoesRight() != (monsterDirection == 1);
}

void TownMonster::PlayStateAnimation() {
    mSkeleton->SetAnimation(0, monsterState == eTownMonsterState::Move ? "Walk" : "Idle", true);
}
