/*
 * Plays the cut-in for a monster's skill. `ShowEffect` fills in both figures and the texts, shows
 * the figure for the given side and starts `CutInRoutine`, which dims the background, plays the
 * animation, shakes the camera if there is one, and hides the object after two seconds.
 */
#include "battle/effects/SkillEffectAni.h"

#include "battle/MonsterFigure.h"
#include "engine/anim/Animator.h"
#include "engine/anim/CameraShake.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"

using namespace engine;

namespace {

constexpr float kCutInSeconds = 2;
constexpr float kDimSeconds = 0.2f;
constexpr Color kDimmed = kBlack.WithAlpha(0.8f);

}  // namespace

void SkillEffectAni::CreateUIObj() {
    // `mGo` doubles as the mark that binding is done, so repeated calls cost nothing.
    if (mGo) return;
    mGo = &object();
    Bind(mAni, ".");
    Bind(backImg, "BackImg");
    Bind(monsterLeftImg, "MonsterImg_L");
    Bind(monsterRightImg, "MonsterImg_R");
    Bind(mSkillText, "SkillText");
    Bind(mSkillSubLabel, "SkillSubText");
}

void SkillEffectAni::ShowEffect(int id, int skillId, int dir) {
    CreateUIObj();
    ShowMonsterFigure(*monsterLeftImg, id);
    ShowMonsterFigure(*monsterRightImg, id);
    mSkillText->SetText(ConstUtil::GetSkillName(skillId));
    mSkillSubLabel->SetText(ConstUtil::GetSkillSimpleExplain(skillId));
    // Any other `dir` leaves both figures as visible as they were.
    if (dir == 1 || dir == -1) {
        monsterLeftImg->SetActive(dir == 1);
        monsterRightImg->SetActive(dir == -1);
    }
    SetActive(true);
    // A call during a cut-in changes its contents only; the two seconds still count from the first
    // call.
    if (!bAni) StartRoutine(CutInRoutine());
}

Routine SkillEffectAni::CutInRoutine() {
    bAni = true;
    backImg->color = kClear;
    tween::Tint(*this, *backImg, kDimmed, kDimSeconds);
    mAni->Play("GameSkillEffect");
    if (auto* camera = world().FindComponent<CameraShake>()) camera->Shake();
    co_await Seconds(kCutInSeconds);
    SetActive(false);
}
