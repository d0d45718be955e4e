/*
 * Takes the player from sign-in through loading to the first scene. Start shows the language and
 * begins Co_Login; the service's answer or the guest button leads to BeginLoading, which starts
 * the preload in SceneChangeManager. Update copies that manager's loading text to the label in
 * each frame, and once bPreLoad is set it also handles the back button and language changes. From
 * then on a touch can leave the title, which bSceneChange allows once.
 */
#include "app/TitleSceneManager.h"

#include "core/GLog.h"
#include "core/SoundManager.h"
#include "core/flow/SceneChangeManager.h"
#include "core/ui/Dialogs.h"
#include "engine/scene/Attributes.h"
#include "engine/ui/Input.h"
#include "platform/Device.h"
#include "player/User.h"
#include "services/GameServiceMgr.h"
#include "town/hub/PopupUIWnd.h"

void TitleSceneManager::Declare(engine::Handlers<TitleSceneManager>& handlers) {
    handlers.Add("ServiceLogin", &TitleSceneManager::ServiceLogin);
    handlers.Add("GuestLogin", &TitleSceneManager::GuestLogin);
    handlers.Add("LanguageButton", &TitleSceneManager::LanguageButton);
    handlers.Add("ButtonPress", &TitleSceneManager::ButtonPress);
    handlers.Add("TouchToScreen", &TitleSceneManager::TouchToScreen);
}

void TitleSceneManager::Load(const engine::Attributes& attributes) {
    attributes.Read("logo", mTitleLabelImg);
    attributes.Read("status", mLoadingLabel);
    attributes.Read("version", mVersionLabel);
    attributes.Read("loading", mLoadingUI);
    attributes.Read("serviceLogin", mServiceLoginButton);
    attributes.Read("guestLogin", mGuestLoginButton);
    attributes.Read("update", mUpdatePopup);
    attributes.Read("language", mLanguageButton);
    attributes.Read("languageText", mLanguageButtonText);
}

void TitleSceneManager::Start() {
    SceneChangeManager& flow = SceneChangeManager::instance();
    flow.SetLoadStr("Loading...");
    mLoadingLabel->SetText(flow.GetCurrentLoadStr());
    ShowLanguage(StoredOrDeviceLanguage(world().device()));
    mVersionLabel->SetText("Ver_" + world().device().settings.versionName);
    // SceneChangeManager is shared and can outlive this screen, so a bPreLoad left true would let
    // Update and TouchToScreen act before this visit's loading is done.
    flow.bPreLoad = bSceneChange = false;
    // With an update to announce, Start neither signs in nor looks up the tween, which is why
    // OnDisable tests for it.
    if (flow.bUpdate) return mUpdatePopup->SetActive(true);
    StartRoutine(Co_Login());
    mLoadingLabel_TweenAlpha = mLoadingLabel->object().GetComponent<engine::TweenAlpha>();
}

void TitleSceneManager::Update() {
    const SceneChangeManager& flow = SceneChangeManager::instance();
    mLoadingLabel->SetText(flow.GetCurrentLoadStr());
    // The lines below read the player's data in User, so they wait for the preload, and they stop
    // once a scene change has begun.
    if (!flow.bPreLoad || bSceneChange) return;
    if (world().input().backPressed()) PopupUIWnd::instance().BackButton(true);
    if (eLanguageType != User::instance().eLanguageType) ShowLanguage(User::instance().eLanguageType);
    // The tween doubles as a marker: while it is off the language button has yet to be shown, and
    // turning it on below keeps these lines from running again in each frame.
    if (mLoadingLabel_TweenAlpha->enabled()) return;
    mLanguageButton->SetActive(true);
    mLoadingLabel_TweenAlpha->SetEnabled(true);
}

void TitleSceneManager::OnDisable() {
    if (mLoadingLabel_TweenAlpha) mLoadingLabel_TweenAlpha->SetEnabled(false);
}

// Start calls this before loading begins, so the words are written here rather than looked up in
// the tables. Every language but Korean gets the English set. The language is kept so that Update
// redraws only on a change.
void TitleSceneManager::ShowLanguage(LanguageType language) {
    eLanguageType = language;
    const bool korean = language == LanguageType::Korean;
    mTitleLabelImg->SetSprite(korean ? "Sprite/UI/TitleScene/Quendle_BI_Ko" : "Sprite/UI/TitleScene/Quendle_BI_En");
    mLanguageButtonText->SetText(korean ? "언어 선택" : "Select Language");
    mServiceLoginButton->GetComponentInChildren<engine::Label>()->SetText(korean ? "로그인" : "Sign In");
    mGuestLoginButton->GetComponentInChildren<engine::Label>()->SetText(korean ? "게스트" : "Guest");
}

engine::Routine TitleSceneManager::Co_Login() {
    ServiceLogin();
    // One frame is left for a quick answer. If it comes in time, BeginLoading has already set
    // bLogin and the guest button stays hidden.
    co_await engine::NextFrame();
    // Only a sign-in that keeps the player waiting offers the way round it.
    if (!SceneChangeManager::instance().bLogin) mGuestLoginButton->SetActive(true);
}

void TitleSceneManager::ServiceLogin() {
    GameServiceMgr::instance().Login(WhileAlive([this](bool isLogin) { onServiceLogin(isLogin); }));
}

// A failed sign-in goes on to loading just as a guest does; only a successful one sets loginType.
void TitleSceneManager::onServiceLogin(bool isLogin) {
    GLog::TestLog(isLogin ? "onServiceLogin True" : "onServiceLogin False");
    if (isLogin) SceneChangeManager::instance().loginType = "Google";
    BeginLoading();
}

void TitleSceneManager::GuestLogin() { BeginLoading(); }

// Both ways in end here. The buttons are hidden first, and bLogin tells a Co_Login that is still
// waiting not to bring the guest button back.
void TitleSceneManager::BeginLoading() {
    mServiceLoginButton->SetActive(false);
    mGuestLoginButton->SetActive(false);
    mLoadingUI->SetActive(true);
    SceneChangeManager::instance().bLogin = true;
    SceneChangeManager::instance().StartPreLoad();
}

void TitleSceneManager::LanguageButton() {
    if (!bSceneChange) Dialogs::current().ShowLanguagePopup();
}

void TitleSceneManager::ButtonPress() { SoundManager::instance().ButtonPress(); }

void TitleSceneManager::TouchToScreen() {
    SceneChangeManager& flow = SceneChangeManager::instance();
    // The exchange sets the flag and gives its old value, so a second touch stops here. As
    // bPreLoad is tested first, a touch during loading does not use up the flag.
    if (!flow.bPreLoad || std::exchange(bSceneChange, true)) return;
    platform::Store& store = world().device().store;
    // The prologue needs both signs of a new player: no CutScene key and no tutorial progress.
    // With TutorialData[0] at 1 the town is loaded even without the key. The key is set before the
    // prologue loads, so it counts as seen even if it is not finished.
    const bool firstTime = !store.Has("CutScene") && User::instance().mUserData.TutorialData[0] <= 0;
    if (firstTime) store.SetInt("CutScene", 1);
    flow.LoadScene(firstTime ? "CutScene" : "MainScene");
}
