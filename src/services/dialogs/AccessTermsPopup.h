#pragma once

#include <functional>
#include <string>

#include "core/ui/UIPopup.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class WebView;

/// Asks for consent to the terms and the privacy policy at the first start; in the EU an age step comes first.
class AccessTermsPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<AccessTermsPopup>& handlers);

    void CreateUIObj() override;
    void Start() override;

    /// The terms step, with nothing ticked.
    void ShowAccessUI();
    /// The e-mail step.
    void ShowGdprUI();
    /// Called when the e-mail page closes itself.
    void SetCBAgree(std::function<void()> callback) { mCB_Agree = std::move(callback); }

    void CheckAllButton();
    void Check1Button();
    void Check2Button();
    void EnableConfirmButton();
    void Confirm();

    void Detail1ButtonPress();
    void Detail1ButtonRelease();
    void Detail2ButtonPress();
    void Detail2ButtonRelease();
    void OpenURL1();
    void OpenURL2();

private:
    /// The consent speaks the device's language, whatever the game was later set to.
    bool SpeaksKorean() const;
    void ShowTexts(bool korean);
    void SetChecks(bool check1, bool check2);
    void CB_LoadedTerms();
    void CB_JavaScript(const std::string& message);
    void OpenDetail(const std::string& url);

    engine::Ref<engine::Label> mTitleLabel, mAllCheckTitleLabel, mConfirmButtonLabel;
    engine::Ref<engine::Sprite> mCheckAllButton, mConfirmButton;
    engine::Ref<engine::Collider> mConfirmCollider;
    engine::Ref<engine::Label> mCheck1TitleLabel, mCheck1ExplainLabel, mDetatil1Label;
    engine::Ref<engine::Sprite> mCheck1Button, mDetatil1Button;
    engine::Ref<engine::Label> mCheck2TitleLabel, mCheck2ExplainLabel, mDetatil2Label;
    engine::Ref<engine::Sprite> mCheck2Button, mDetatil2Button;
    engine::Ref<engine::Widget> mRectWebview;
    engine::Ref<engine::GameObject> mAccessPopup, mGdprPopup, mYearsPopup, mLisa;

    bool bCheck1 = false;
    bool bCheck2 = false;
    std::string mCheck1Url, mCheck2Url;
    engine::Ref<WebView> mWebviewObj;
    std::function<void()> mCB_Agree;
};
