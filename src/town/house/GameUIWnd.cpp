/*
 * Runs the window of the house and its front yard. Update handles the back key and decides when
 * the badges are refreshed. ChangeRoom starts a routine that fades a cover in, swaps the room in
 * ChangeBg while it is hidden, and fades the cover out. bFrontYard picks the picture, the scenery,
 * the button's text and the region stored in User.
 */
#include "town/house/GameUIWnd.h"

#include "battle/worldmap/DungeonSelectUIWnd.h"
#include "core/SoundManager.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/Input.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "town/house/DecoUIManager.h"
#include "town/house/TownMonsterManager.h"
#include "town/hub/MainUIWnd.h"
#include "town/hub/PopupUIWnd.h"
#include "town/lisa/TutorialManager.h"

namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kBadgeRefreshSeconds = 60;

}  // namespace

void GameUIWnd::Declare(engine::Handlers<GameUIWnd>& handlers) {
    handlers.Add("ChangeRoom", &GameUIWnd::ChangeRoom);
    handlers.Add("ShowOldAutoHatchPopup", &GameUIWnd::ShowOldAutoHatchPopup);
    handlers.Add("ShowNewAutoHatchPopup", &GameUIWnd::ShowNewAutoHatchPopup);
    handlers.Add("ButtonPress", &GameUIWnd::ButtonPress);
}

void GameUIWnd::Load(const engine::Attributes& attributes) {
    attributes.Read("fadeImg", fadeImg);
    attributes.Read("bg", bg);
    attributes.Read("yardText", yardText);
    attributes.Read("yardIcon", yardIcon);
    attributes.Read("house", bgSprite[0]);
    attributes.Read("yard", bgSprite[1]);
    attributes.Read("houseOnly", mScenery[0]);
    attributes.Read("yardOnly", mScenery[1]);
}

void GameUIWnd::Awake() {
    RefreshText();
    if (User::instance().mUserData.Tutorial(TutorialType::Tutorial_1) == 0)
        PopupUIWnd::instance().ShowStartTutorialPopup();
    MainUIWnd::instance().RefreshBadges();
}

void GameUIWnd::Update() {
    if (world().input().backPressed()) BackKey();
    fTime += world().deltaTime();
    // A screen that has just closed may have seen a stamp drawn or a reward claimed.
    const bool screenOpen = PopupUIWnd::instance().HasOpenPopup();
    // The exchange stands on the left so that it stores the state every frame; the result is true
    // only in the frame where the last open screen has gone.
    const bool screenClosed = std::exchange(bScreenWasOpen, screenOpen) && !screenOpen;
    if (screenClosed || fTime > kBadgeRefreshSeconds) {
        fTime = 0;
        MainUIWnd::instance().RefreshBadges();
    }
}

void GameUIWnd::BackKey() {
    if (TutorialManager::instance().bIsTutorial) return;
    PopupUIWnd& hub = PopupUIWnd::instance();
    DungeonSelectUIWnd& map = DungeonSelectUIWnd::instance();
    if (map.IsActive() && !hub.HasOverlay()) return map.DungeonBackButton();
    hub.BackKey();
}

void GameUIWnd::ChangeRoom() {
    // bChange stays true until the routine ends, so a tap during a fade is ignored.
    if (!std::exchange(bChange, true)) StartRoutine(ChangeRoomRoutine());
}

engine::Routine GameUIWnd::ChangeRoomRoutine() {
    fadeImg->SetActive(true);
    co_await FadeRoutine(1);
    ChangeBg();
    co_await FadeRoutine(0);
    fadeImg->SetActive(false);
    bChange = false;
}

// Starts from 1 - to, so it fits only a full fade between 0 and 1. At 60 frames a second, done
// grows by (1/60) / 0.5, or 1/30, a frame.
engine::Routine GameUIWnd::FadeRoutine(float to) {
    for (float done = 0; done < 1; done += world().deltaTime() / kFadeSeconds) {
        fadeImg->color.a = engine::Lerp(1 - to, to, done);
        co_await engine::NextFrame();
    }
    // The loop stops before it draws done at 1, so the exact end value is set here.
    fadeImg->color.a = to;
}

void GameUIWnd::ChangeBg() {
    bFrontYard = !bFrontYard;
    bg->SetSprite(bgSprite[bFrontYard]);
    yardIcon->SetSprite(bFrontYard ? "icon_home" : "icon_yard");
    mScenery[0]->SetActive(!bFrontYard);
    mScenery[1]->SetActive(bFrontYard);
    RefreshText();
    // The old room's monsters go before the region changes and the new ones come after.
    // DecoUIManager reads the region too, so its refresh must follow SetRegion.
    TownMonsterManager::instance().DespawnAll();
    User::instance().SetRegion(bFrontYard ? RegionType::FrontYard : RegionType::House);
    TownMonsterManager::instance().SpawnAll();
    DecoUIManager::instance().RefreshUI();
}

void GameUIWnd::ShowOldAutoHatchPopup() { PopupUIWnd::instance().ShowAutoHatchPopup(AutoHatchType::OldHatch); }
void GameUIWnd::ShowNewAutoHatchPopup() { PopupUIWnd::instance().ShowAutoHatchPopup(AutoHatchType::NewHatch); }

void GameUIWnd::RefreshText() {
    // Names the place that the button leads to, not the one shown.
    yardText->SetText(ConstUtil::GetLocaleText(bFrontYard ? "UI_Public_House" : "UI_Public_FrontYard"));
    MainUIWnd::instance().RefreshUI();
}

void GameUIWnd::ButtonPress() { SoundManager::instance().PlaySFX("Button2"); }
