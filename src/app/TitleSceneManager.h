/*
 * Declares the component behind the title screen. Load fills the references from the scene's
 * attributes, and Start and Update then work on them, while the public handlers are bound to
 * buttons by name in Declare.
 */
#pragma once

#include "core/flow/Preferences.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/scene/Registry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

/// The title screen: signs the player in, shows how the loading goes, and leads on to the prologue or the town.
class TitleSceneManager : public engine::Component {
public:
    static void Declare(engine::Handlers<TitleSceneManager>& handlers);
    void Load(const engine::Attributes& attributes) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void ServiceLogin();
    void onServiceLogin(bool isLogin);
    void GuestLogin();
    void LanguageButton();
    void ButtonPress();
    void TouchToScreen();

private:
    void ShowLanguage(LanguageType language);
    void BeginLoading();
    engine::Routine Co_Login();

    // Set by the touch that leaves the title; from then on further touches and the language button
    // do nothing.
    bool bSceneChange = false;
    // Found in Start, but left empty when the update popup is shown instead.
    engine::Ref<engine::TweenAlpha> mLoadingLabel_TweenAlpha;
    engine::Ref<engine::Sprite> mTitleLabelImg;
    engine::Ref<engine::Label> mLoadingLabel;
    engine::Ref<engine::Label> mVersionLabel;
    engine::Ref<engine::GameObject> mLoadingUI;
    engine::Ref<engine::GameObject> mServiceLoginButton;
    engine::Ref<engine::GameObject> mGuestLoginButton;
    engine::Ref<engine::GameObject> mUpdatePopup;
    engine::Ref<engine::GameObject> mLanguageButton;
    engine::Ref<engine::Label> mLanguageButtonText;
    // The language now on the screen, which Update compares with the one in User.
    LanguageType eLanguageType = LanguageType::English;
};
