/*
 * Leads through the prologue by a chain of calls. Awake prepares every page, starts the music and
 * plays the first page; a page that is done calls PlayNextCutScene, which fades it out and plays
 * the next, or leaves for the main scene after the last. currentCutNum is the index into both the
 * pages and their fade times.
 */
#include "core/prologue/CutSceneManager.h"

#include "core/SoundManager.h"
#include "core/flow/SceneChangeManager.h"
#include "engine/scene/Attributes.h"

void CutSceneManager::Load(const engine::Attributes& attributes) {
    attributes.Read("nextCutDelay", nextCutDelay);
    attributes.ForEach("Page", [this](const engine::Attributes& page) {
        // Each page adds one entry to both lists, which keeps their indices in step.
        page.Read("path", mCutScene.emplace_back());
        page.Read("fadeOut", fadeOutDuration.emplace_back());
    });
    // Awake plays the page at index 0, so there must be one.
    if (mCutScene.empty()) attributes.Fail("the prologue has no page");
}

void CutSceneManager::Awake() {
    for (const engine::Ref<CutScene>& page : mCutScene) page->CutSceneInit();
    SoundManager& sound = SoundManager::instance();
    sound.StopBGM(kMusicFade);
    sound.SetBGM(BgmType::Intro1);
    sound.PlayBGM(kMusicFade, true);
    mCutScene[currentCutNum]->Play();
}

void CutSceneManager::PlayNextCutScene() {
    // With three pages, 0 and 1 fade out and 2 goes on to the scene change. The last page's
    // fadeOut is therefore not used.
    if (currentCutNum + 1 < mCutScene.size()) {
        StartRoutine(PanelFadeOutRoutine());
        return;
    }
    world().Slot<SceneFlow>().prologueEnded.Emit();
    SceneChangeManager::instance().LoadScene("MainScene");
}

engine::Routine CutSceneManager::PanelFadeOutRoutine() {
    CutScene& page = *mCutScene[currentCutNum];
    while (page.mPanel->alpha > 0) {
        // A full alpha of 1 takes fadeOut seconds to go; a page at 0.5 takes half of that.
        page.mPanel->alpha -= world().deltaTime() / fadeOutDuration[currentCutNum];
        co_await engine::NextFrame();
    }
    page.SetActive(false);
    co_await engine::Seconds(nextCutDelay);
    // The index moves on only now, because the loop above still needs the old page's fade time.
    mCutScene[++currentCutNum]->Play();
}
