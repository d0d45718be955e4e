/*
 * Leads the player through the consent steps and on to the title scene. `Start` opens the terms at
 * once outside the EU and the age step inside it; from there the handlers `ShowAccessUI` and
 * `ShowGdprUI` lead to the terms or to an e-mail page in a web view, which goes on to the terms
 * when it sends "close". Ticks pass through `SetChecks`, which keeps the boxes and the confirm
 * button in step, and `Confirm` stores the consent. `CreateUIObj` must have bound the widgets
 * before any step is shown.
 */
#include "services/dialogs/AccessTermsPopup.h"

#include "core/GLog.h"
#include "core/flow/Consent.h"
#include "core/flow/SceneChangeManager.h"
#include "core/flow/VornaCommon.h"
#include "services/Provider.h"
#include "services/web/Addresses.h"
#include "services/web/BrowserPage.h"

namespace {

/// The consent comes before the tables are loaded, so it carries its own texts.
struct TermsTexts {
    // Both tables below fill these fields by position, so a new field needs its text at the same
    // place in each. Otherwise the later texts shift by one, and the last field is left null.
    const char* title;
    const char* checkAll;
    const char* title1;
    const char* explain1;
    const char* title2;
    const char* explain2;
    const char* confirm;
    const char* detail;
};

constexpr TermsTexts kKorean{"이용약관",
                             "전체동의",
                             "이용 약관 동의 (필수)",
                             "게임 서비스 이용을 위해서는 \n이용 약관에 필수로 동의하셔야 합니다.",
                             "개인 정보 취급 방침 (필수)",
                             "게임 서비스 이용을 위해서는 \n개인정보 취급 방침에 필수로 동의하셔야 합니다.",
                             "확인",
                             "세부내역"};
constexpr TermsTexts kEnglish{"Terms of use",
                              "Agree",
                              "Terms And Condition (Required)",
                              "For using the service, \nyou must agree with the terms of use.",
                              "Privacy Policy (Required)",
                              "For using the service, \nyou must agree with the Privacy Policy.",
                              "Confirm",
                              "Detail"};

/// The age and e-mail steps' own words; their titles stay the same in every language.
struct AgeTexts {
    const char* explain;
    const char* adult;
    const char* child;
    const char* toTerms;
};

constexpr AgeTexts kKoreanAge{"다음 단계를 알맞게 보여 드리려고 여쭙니다.\n답은 저장하지 않습니다.", "16세 이상",
                              "16세 미만", "약관 보기"};
constexpr AgeTexts kEnglishAge{"We ask only to show you the right next step.\nYour answer is not kept.", "16 or older",
                               "Under 16", "Go to the terms"};

// The text colour of a detail button at rest; it turns white while pressed.
constexpr engine::Color kDetailAtRest = engine::Color::Hex(0x93A747);
// Greys the confirm button and its text until both boxes are ticked.
constexpr engine::Color kDisabled = engine::Color::Hex(0x9C9C9C);

void ShowTick(engine::Sprite& box, bool ticked) { box.SetSprite(ticked ? "PA_check" : "PA_checkbox"); }

void ShowDetailButton(engine::Sprite& button, engine::Label& label, bool pressed) {
    button.SetSprite(pressed ? "PA_btn_2" : "PA_btn_1");
    label.color = pressed ? engine::kWhite : kDetailAtRest;
}

}  // namespace

void AccessTermsPopup::Declare(engine::Handlers<AccessTermsPopup>& handlers) {
    handlers.Add("ShowAccessUI", &AccessTermsPopup::ShowAccessUI);
    handlers.Add("ShowGdprUI", &AccessTermsPopup::ShowGdprUI);
    handlers.Add("CheckAllButton", &AccessTermsPopup::CheckAllButton);
    handlers.Add("Check1Button", &AccessTermsPopup::Check1Button);
    handlers.Add("Check2Button", &AccessTermsPopup::Check2Button);
    handlers.Add("Detail1ButtonPress", &AccessTermsPopup::Detail1ButtonPress);
    handlers.Add("Detail1ButtonRelease", &AccessTermsPopup::Detail1ButtonRelease);
    handlers.Add("Detail2ButtonPress", &AccessTermsPopup::Detail2ButtonPress);
    handlers.Add("Detail2ButtonRelease", &AccessTermsPopup::Detail2ButtonRelease);
    handlers.Add("OpenURL1", &AccessTermsPopup::OpenURL1);
    handlers.Add("OpenURL2", &AccessTermsPopup::OpenURL2);
    handlers.Add("Confirm", &AccessTermsPopup::Confirm);
}

void AccessTermsPopup::CreateUIObj() {
    // When `BeginSetUp` refuses, nothing is bound again and the popup is not hidden by the last
    // line below.
    if (!BeginSetUp()) return;
    Bind(mTitleLabel, "Popup/TopBg/TitleLabel");
    Bind(mAccessPopup, "Popup/AccessPopup");
    Bind(mGdprPopup, "Popup/GdprPopup");
    Bind(mYearsPopup, "Popup/YearsPopup");
    Bind(mLisa, "Lisa");
    Bind(mRectWebview, "Popup/GdprPopup/Rect");
    Bind(mAllCheckTitleLabel, "Popup/AccessPopup/CheckItem/Label");
    Bind(mCheckAllButton, "Popup/AccessPopup/CheckItem/CheckBox");
    Bind(mConfirmButton, "Popup/AccessPopup/ConfirmButton");
    // Sprite and collider sit on the same object but are bound apart, because
    // `EnableConfirmButton` tints the one and switches the other.
    Bind(mConfirmCollider, "Popup/AccessPopup/ConfirmButton");
    Bind(mConfirmButtonLabel, "Popup/AccessPopup/ConfirmButton/Text");

    const std::string item1 = "Popup/AccessPopup/PA_Bg/CheckItem_1/";
    Bind(mCheck1TitleLabel, item1 + "TitleLabel");
    Bind(mCheck1ExplainLabel, item1 + "ExplainLabel");
    Bind(mCheck1Button, item1 + "CheckBox");
    Bind(mDetatil1Button, item1 + "DetailButton");
    Bind(mDetatil1Label, item1 + "DetailButton/Label");

    const std::string item2 = "Popup/AccessPopup/PA_Bg/CheckItem_2/";
    Bind(mCheck2TitleLabel, item2 + "TitleLabel");
    Bind(mCheck2ExplainLabel, item2 + "ExplainLabel");
    Bind(mCheck2Button, item2 + "CheckBox");
    Bind(mDetatil2Button, item2 + "DetailButton");
    Bind(mDetatil2Label, item2 + "DetailButton/Label");
    SetActive(false);
}

void AccessTermsPopup::Start() {
    // Outside the EU neither the age nor the e-mail step is shown.
    if (!VornaCommon::IsEU(world().device().system)) return ShowAccessUI();
    // Any device language but Korean gets the English texts.
    const AgeTexts& texts = SpeaksKorean() ? kKoreanAge : kEnglishAge;
    Child<engine::Label>("Popup/YearsPopup/Explain")->SetText(texts.explain);
    Child<engine::Label>("Popup/YearsPopup/AdultButton/Text")->SetText(texts.adult);
    Child<engine::Label>("Popup/YearsPopup/ChildButton/Text")->SetText(texts.child);
    Child<engine::Label>("Popup/GdprPopup/TermsButton/Text")->SetText(texts.toTerms);
    mTitleLabel->SetText("Please select your age");
    mYearsPopup->SetActive(true);
}

bool AccessTermsPopup::SpeaksKorean() const { return VornaCommon::GetLanguage(world().device().system) == "ko"; }

// Reached from `Start`, from a handler and from the e-mail page's message, so it first puts away
// whatever an earlier step left open.
void AccessTermsPopup::ShowAccessUI() {
    // There is a web view only if the e-mail step was opened. It is hidden and not destroyed,
    // since this may be running inside the view's own callback; `ShowGdprUI` destroys it if that
    // step opens again.
    if (mWebviewObj) {
        mWebviewObj->SetVisibility(false);
        mWebviewObj->SetActive(false);
        mRectWebview->SetActive(false);
    }
    mYearsPopup->SetActive(false);
    mGdprPopup->SetActive(false);
    mAccessPopup->SetActive(true);

    const bool korean = SpeaksKorean();
    ShowTexts(korean);
    // Both detail buttons open this one address. It is set only here, so the terms step must be
    // shown before either is used.
    mCheck1Url = mCheck2Url = TermsAddress(world().device().settings, korean);
    // Also greys the confirm button and disables its collider, so each opening of this step needs
    // fresh ticks.
    SetChecks(false, false);
    mConfirmButton->SetActive(true);
}

// The title label is shared by the steps, so the terms step has to write over the age or e-mail
// title.
void AccessTermsPopup::ShowTexts(bool korean) {
    const TermsTexts& texts = korean ? kKorean : kEnglish;
    mTitleLabel->SetText(texts.title);
    mAllCheckTitleLabel->SetText(texts.checkAll);
    mCheck1TitleLabel->SetText(texts.title1);
    mCheck1ExplainLabel->SetText(texts.explain1);
    mCheck2TitleLabel->SetText(texts.title2);
    mCheck2ExplainLabel->SetText(texts.explain2);
    mConfirmButtonLabel->SetText(texts.confirm);
    mDetatil1Label->SetText(texts.detail);
    mDetatil2Label->SetText(texts.detail);
}

void AccessTermsPopup::ShowGdprUI() {
    mYearsPopup->SetActive(false);
    mAccessPopup->SetActive(false);
    mGdprPopup->SetActive(true);
    mRectWebview->SetActive(true);
    mTitleLabel->SetText("Email Verification");

    // Only one view is kept: a repeated visit to this step destroys the old one before its
    // reference is replaced.
    if (mWebviewObj) mWebviewObj->object().Destroy();
    // Throws `std::logic_error` when the world has no `WebViews` service.
    mWebviewObj = Provider<WebViews>(world()).Create("Webview");
    // The page can answer after this popup has gone, so the two callbacks that use `this` are
    // wrapped in `WhileAlive`. The error callback captures nothing and needs no such guard.
    mWebviewObj->Init(
        WhileAlive([this](const std::string& message) { CB_JavaScript(message); }),
        [](const std::string& error) { GLog::LogError("Webview Error : " + error); },
        WhileAlive([this](const std::string&) { CB_LoadedTerms(); }));
    mWebviewObj->LoadURL(MailFormAddress(world().device().settings, SpeaksKorean()));
    // Stays hidden until `CB_LoadedTerms`, so the player does not watch the page being built.
    mWebviewObj->SetVisibility(false);
    mWebviewObj->Cover(*mRectWebview);
}

void AccessTermsPopup::CB_LoadedTerms() {
    // Shows the view only while the area it is laid over still exists.
    if (mRectWebview) mWebviewObj->SetVisibility(true);
}

void AccessTermsPopup::CB_JavaScript(const std::string& message) {
    // Takes an `unsigned char` because `std::tolower` is undefined for negative values, which a
    // plain `char` can hold in non-ASCII text.
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    // The whole message must match, whatever its case: "Close" and "CLOSE" pass, while "closed" is
    // ignored.
    if (!std::ranges::equal(message, std::string_view("close"), {}, lower)) return;
    // The callback is optional and runs before the terms step replaces the e-mail step.
    if (mCB_Agree) mCB_Agree();
    ShowAccessUI();
}

void AccessTermsPopup::CheckAllButton() {
    // Clears both boxes only when both are ticked. With one ticked, !(true && false) gives true,
    // so the other is ticked as well.
    const bool tick = !(bCheck1 && bCheck2);
    SetChecks(tick, tick);
}

void AccessTermsPopup::Check1Button() { SetChecks(!bCheck1, bCheck2); }
void AccessTermsPopup::Check2Button() { SetChecks(bCheck1, !bCheck2); }

// The one place that changes `bCheck1` and `bCheck2`. Changing them elsewhere would leave the
// boxes and the confirm button showing the old state.
void AccessTermsPopup::SetChecks(bool check1, bool check2) {
    bCheck1 = check1;
    bCheck2 = check2;
    ShowTick(*mCheck1Button, bCheck1);
    ShowTick(*mCheck2Button, bCheck2);
    // The upper box has no state of its own; it is ticked exactly when both others are, even if
    // they were ticked one by one.
    ShowTick(*mCheckAllButton, bCheck1 && bCheck2);
    EnableConfirmButton();
}

void AccessTermsPopup::EnableConfirmButton() {
    const bool agreed = bCheck1 && bCheck2;
    mConfirmButton->color = mConfirmButtonLabel->color = agreed ? engine::kWhite : kDisabled;
    // The grey colour alone would not stop a tap, so the collider goes off too.
    mConfirmCollider->SetEnabled(agreed);
}

void AccessTermsPopup::Confirm() {
    // Asks again and does not rely on the collider, so no call of this handler can store consent
    // without both ticks.
    if (!bCheck1 || !bCheck2) return;
    platform::Store& store = world().device().store;
    store.SetString(kConsentFlag, "bConfirm");
    // Committed before the scene change, so the answer is not left pending while the title scene
    // loads.
    store.Commit();
    // Button and popup go away first, so a second tap cannot ask for the title scene again.
    mConfirmButton->SetActive(false);
    SetActive(false);
    SceneChangeManager::instance().TitleSceneLoad();
}

// Press and release change only the button's look; the page is opened by `OpenURL1` and
// `OpenURL2`.
void AccessTermsPopup::Detail1ButtonPress() { ShowDetailButton(*mDetatil1Button, *mDetatil1Label, true); }
void AccessTermsPopup::Detail1ButtonRelease() { ShowDetailButton(*mDetatil1Button, *mDetatil1Label, false); }
void AccessTermsPopup::Detail2ButtonPress() { ShowDetailButton(*mDetatil2Button, *mDetatil2Label, true); }
void AccessTermsPopup::Detail2ButtonRelease() { ShowDetailButton(*mDetatil2Button, *mDetatil2Label, false); }
void AccessTermsPopup::OpenURL1() { OpenDetail(mCheck1Url); }
void AccessTermsPopup::OpenURL2() { OpenDetail(mCheck2Url); }

void AccessTermsPopup::OpenDetail(const std::string& url) {
    BrowserPage* page = OpenAddress(world(), url);
    // Without a page there is no closing that could bring Lisa back, so she must not be hidden.
    if (!page) return;
    // Lisa's head rises above the page's sheet, so she steps aside while the page is read.
    mLisa->SetActive(false);
    page->closed.Connect(*this, [this] { mLisa->SetActive(true); });
}
