/*
 * Raises and hides the popups of a battle together with the dark backdrop behind them. Most go
 * through ShowOrClose; the item popup has its own way in because it needs an item and a count. The
 * fail, pause and auto popups are set up along with this window, while the result and item popups
 * set themselves up when shown.
 */
#include "battle/popups/ResultUIWnd.h"

#include "battle/input/AutoPopup.h"
#include "battle/popups/FailPopup.h"
#include "battle/popups/ItemGetPopup.h"
#include "battle/popups/PausePopup.h"
#include "battle/popups/ResultPopup.h"
#include "battle/run/GameManager.h"

void ResultUIWnd::Declare(engine::Handlers<ResultUIWnd>& handlers) {
    handlers.Add("ReturnHouse", &ResultUIWnd::ReturnHouse);
}

void ResultUIWnd::AwakeSelf() { CreateUIObj(); }

void ResultUIWnd::CreateUIObj() {
    // AwakeSelf calls this too, so mGo marks the set-up as done and a repeated call changes
    // nothing.
    if (mGo) return;
    mGo = &object();
    Bind(blackImg, "blackback");
    Bind(mResultPopup, "ResultPopup");
    Bind(mFailPopup, "FailPopup");
    Bind(mItemGetPopup, "ItemGetPopup");
    Bind(mPausePopup, "PausePopup");
    Bind(mAutoPopup, "AutoPopup");
    mFailPopup->CreateUIObj();
    mPausePopup->CreateUIObj();
    mAutoPopup->CreateUIObj();
    // Hiding comes last, once every popup is bound, so the window starts out of sight.
    CloswUIWnd();
}

void ResultUIWnd::ShowUIWnd() {
    blackImg->SetActive(true);
    SetActive(true);
}

void ResultUIWnd::CloswUIWnd() {
    blackImg->SetActive(false);
    SetActive(false);
}

// The window is switched on before the popup inside it is shown, and switched off before the
// popup's own closing steps run.
void ResultUIWnd::ShowOrClose(UIPopup& popup, bool bShow) {
    if (bShow) {
        ShowUIWnd();
        popup.ShowPopup();
    } else {
        CloswUIWnd();
        popup.ClosePopup();
    }
}

void ResultUIWnd::ShowResultPopup(bool bShow) { ShowOrClose(*mResultPopup, bShow); }

void ResultUIWnd::ShowFailPopup(bool bShow) { ShowOrClose(*mFailPopup, bShow); }

void ResultUIWnd::ShowPasuePopup(bool bShow) { ShowOrClose(*mPausePopup, bShow); }

void ResultUIWnd::ShowAutoPopup(bool bShow) { ShowOrClose(*mAutoPopup, bShow); }

void ResultUIWnd::ShowItemGetPopup(bool bShow, int id, int count) {
    if (!bShow) return ShowOrClose(*mItemGetPopup, false);
    ShowUIWnd();
    // The Explore type makes the popup hide this window when the player confirms the item.
    mItemGetPopup->ShowPopup(id, count, false, ItemGetPopupType::Explore);
}

// Before set-up the reference is empty, and the answer is then no.
bool ResultUIWnd::CheckIsEnableItemGetPopup() const { return mItemGetPopup && mItemGetPopup->isActiveAndEnabled(); }

void ResultUIWnd::ReturnHouse() { GameManager::instance().ReturnHouse(); }

void ResultUIWnd::Result2xReward() { mResultPopup->AdRewardComplete(); }
