// What the hub shows over whatever is open: messages, rewards and the small dialogs.
#include "battle/popups/ItemGetPopup.h"
#include "collection/hatch/HatchManager.h"
#include "engine/ui/Sprite.h"
#include "town/hub/PopupUIWnd.h"
#include "town/popups/CommonPopup.h"
#include "town/popups/RankUpPopup.h"
#include "town/shop/BuyPopup.h"
#include "town/shop/ChanceNotiPopup.h"
#include "town/tools/ToolTipPopup.h"

namespace {

// The two waits run one after the other in BirthRoutine, so the reward appears two seconds after
// the effect starts.
constexpr float kSecondsUntilEggIsGone = 1;
constexpr float kSecondsUntilReward = 1;

}  // namespace

// With no screen beneath, a backdrop left from the last one would outlast the overlay and cover the scene for good.
void PopupUIWnd::RevealForOverlay() {
    // An open screen keeps its own backdrop, title and back button. Only a hub without one is
    // stripped bare and made active.
    if (!HasOpenPopup()) ShowDefaultUIWnd();
}

void PopupUIWnd::ShowCommonPopup(const std::string& key, CommonPopupType eCommonPopupType) {
    RevealForOverlay();
    // RevealForOverlay leaves the backdrop of an open screen in place, so for this type it is
    // hidden here as well.
    if (eCommonPopupType == CommonPopupType::Warring) bg->SetActive(false);
    mCommonPopup->ShowPopup(key, eCommonPopupType);
}

void PopupUIWnd::ShowMessage(const std::string& key) {
    RevealForOverlay();
    mCommonPopup->ShowMessage(key);
}

void PopupUIWnd::ShowRankUpPopup() {
    RevealForOverlay();
    mRankUpPopup->ShowPopup();
}

void PopupUIWnd::ShowItemGetPopup(int itemId, int count, bool bIsBack, ItemGetPopupType eItemGetPopup) {
    RevealForOverlay();
    mItemGetPopup->ShowPopup(itemId, count, bIsBack, eItemGetPopup);
}

void PopupUIWnd::ShowItemGetPopup(const std::vector<int>& itemIds, const std::vector<int>& counts, bool bIsBack,
                                  ItemGetPopupType eItemGetPopup) {
    RevealForOverlay();
    mItemGetPopup->ShowPopup(itemIds, counts, bIsBack, eItemGetPopup);
}

// Unlike ShowItemGetPopup, this doesn't go through RevealForOverlay, so the hub and its chrome
// stay as the caller left them.
void PopupUIWnd::ShowRankUpItemGetPopup(int itemId, int count, bool bIsBack, ItemGetPopupType eItemGetPopup) {
    mRankUpItemGetPopup->ShowPopup(itemId, count, bIsBack, eItemGetPopup);
}

void PopupUIWnd::ShowRankUpItemGetPopup(const std::vector<int>& itemIds, const std::vector<int>& counts, bool bIsBack,
                                        ItemGetPopupType eItemGetPopup) {
    mRankUpItemGetPopup->ShowPopup(itemIds, counts, bIsBack, eItemGetPopup);
}

// Closing leads on to the next egg after a hatch, so a popup that isn't shown must be left alone.
void PopupUIWnd::CloseItemGetPopup() {
    if (mItemGetPopup->object().activeSelf()) mItemGetPopup->ClosePopup();
}

bool PopupUIWnd::CheckItemGetPopup() const { return mItemGetPopup->isActiveAndEnabled(); }

void PopupUIWnd::ShowChanceNotiPopup() { mChanceNotiPopup->ShowPopup(); }

void PopupUIWnd::ShowBuyPopup(int id, int popupType) {
    RevealForOverlay();
    mBuyPopup->ShowPopup(id, popupType);
}

// The chrome is cleared even when a screen is open. The tooltip is also entered in the open list,
// so HasOpenPopup counts it and CloseAllPopup closes it.
void PopupUIWnd::ShowToolTipPopup(int itemId, engine::Vec2 vPos) {
    ShowDefaultUIWnd();
    mToolTipPopup->ShowToolTip(itemId, vPos.x, vPos.y);
    mPopupList.emplace_back(mToolTipPopup);
}

void PopupUIWnd::ShowQuimboBirthEffect(bool bShow, int itemId, int count) {
    // The item and count are captured by value because the call may run two seconds later, when
    // the arguments are gone.
    PlayBirthEffect(bShow, [=, this] { ShowItemGetPopup(itemId, count, true, ItemGetPopupType::Hatch); });
}

void PopupUIWnd::ShowQuimboBirthEffect(bool bShow, const std::vector<int>& itemIds, const std::vector<int>& counts) {
    PlayBirthEffect(bShow, [=, this] { ShowItemGetPopup(itemIds, counts, true, ItemGetPopupType::Hatch); });
}

// The old routine is stopped first, or it could show the reward a second time. With `bShow` false
// the new `showReward` is ignored: what appears is the reward stored when the burst began, or
// nothing if it has already been shown.
void PopupUIWnd::PlayBirthEffect(bool bShow, std::function<void()> showReward) {
    StopRoutine(mBirthRoutine);
    mQuimboBirthEffect->SetActive(false);
    // A player who leaves while the egg bursts still learns what was in it.
    if (!bShow) return ShowBirthReward();
    mBirthReward = std::move(showReward);
    mQuimboBirthEffect->SetActive(true);
    mBirthRoutine = StartRoutine(BirthRoutine());
}

engine::Routine PopupUIWnd::BirthRoutine() {
    co_await engine::Seconds(kSecondsUntilEggIsGone);
    HatchManager::instance().DisableEgg();
    co_await engine::Seconds(kSecondsUntilReward);
    ShowBirthReward();
}

void PopupUIWnd::ShowBirthReward() {
    // The stored function is taken out before it is called, so a reward is shown once at most,
    // whether the routine or a cut-short effect gets here first. The local copy also stays valid
    // if the call sets a new reward.
    if (const auto show = std::exchange(mBirthReward, nullptr)) show();
}
