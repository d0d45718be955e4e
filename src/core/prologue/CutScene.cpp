/*
 * Reads a page's cuts and plays them in order as tweens on their pictures. CutSceneInit puts the
 * pictures at their start values and has to run before Play. The routine behind Play starts each
 * cut, waits for its delay, and at the end calls the CutSceneManager above it to move on.
 */
#include "core/prologue/CutScene.h"

#include "core/prologue/CutSceneManager.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Attributes.h"

namespace tween = engine::tween;

namespace {

Cut ReadCut(const engine::Attributes& attributes) {
    Cut cut;
    attributes.Read("picture", cut.mCutSceneImg);
    if (!cut.mCutSceneImg) attributes.Fail("a cut needs a picture");
    attributes.ReadEnum("type", cut.eCutSceneAniType, {"fade", "move", "scale"});
    const auto readEnds = [&attributes](auto& start, auto& end) {
        attributes.Read("from", start);
        attributes.Read("to", end);
    };
    // The type has to be known by now, since it decides whether "from" and "to" are read as
    // numbers or as vectors. The ends of the other two kinds keep their defaults.
    if (cut.eCutSceneAniType == CutSceneAniType::Fade) readEnds(cut.startAlpha, cut.endAlpha);
    if (cut.eCutSceneAniType == CutSceneAniType::Move) readEnds(cut.startPos, cut.endPos);
    if (cut.eCutSceneAniType == CutSceneAniType::Scale) readEnds(cut.startScale, cut.endScale);
    attributes.Read("duration", cut.duration);
    attributes.Read("delay", cut.delay);
    attributes.Read("init", cut.bInit);
    return cut;
}

}  // namespace

void Cut::PlayFade() {
    // The tween's setter holds `this`, so the cut must stay where it is in mCutSceneList while the
    // fade runs.
    const auto set = [this](float alpha) { mCutSceneImg->color.a = aniValue = alpha; };
    tween::Value(*mCutSceneImg, startAlpha, endAlpha, duration, set).SetEase(engine::Ease::Linear);
}

void CutScene::Load(const engine::Attributes& attributes) {
    mPanel = &object();
    attributes.ForEach("Cut", [this](const engine::Attributes& cut) { mCutSceneList.push_back(ReadCut(cut)); });
}

void CutScene::CutSceneInit() {
    for (const Cut& cut : mCutSceneList) {
        // Later cuts overwrite earlier ones. If a picture fades from 0 to 1 and then from 1 to 0,
        // the second cut needs init off, or the picture would begin at 1.
        if (!cut.bInit) continue;
        if (cut.eCutSceneAniType == CutSceneAniType::Fade) cut.mCutSceneImg->color.a = cut.startAlpha;
        if (cut.eCutSceneAniType == CutSceneAniType::Move) cut.mCutSceneImg->object().position = cut.startPos;
        if (cut.eCutSceneAniType == CutSceneAniType::Scale) cut.mCutSceneImg->object().scale = cut.startScale;
    }
}

void CutScene::Play() {
    SetActive(true);
    StartRoutine(PlayRoutine());
}

engine::Routine CutScene::PlayRoutine() {
    for (Cut& cut : mCutSceneList) {
        engine::GameObject& picture = cut.mCutSceneImg->object();
        switch (cut.eCutSceneAniType) {
            case CutSceneAniType::Fade:
                cut.PlayFade();
                break;
            case CutSceneAniType::Move:
                // Move and Scale are given the end value alone; startPos and startScale take
                // effect through CutSceneInit.
                tween::Move(*this, picture, cut.endPos, cut.duration);
                break;
            case CutSceneAniType::Scale:
                tween::Scale(*this, picture, cut.endScale, cut.duration).SetEase(engine::Ease::OutBack);
                break;
        }
        // With a delay of 0 the next cut starts at once, so the two run together. The last cut's
        // delay is the time until the page ends: with a duration of 2 and a delay of 1, the page
        // moves on halfway through.
        if (cut.delay > 0) co_await engine::Seconds(cut.delay);
    }
    if (auto* manager = object().GetComponentInParent<CutSceneManager>()) manager->PlayNextCutScene();
}
