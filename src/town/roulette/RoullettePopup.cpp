/*
 * Runs a prize wheel in two rounds, first free and then for an ad. TurnWheel picks the winning
 * sector before anything moves, and TurnRoutine then spins to it, grants the prize and either
 * offers the ad wheel or closes. `bFreeRoullette` decides which rows, art and button action apply,
 * so it must not change during a spin. The hidden button object doubles as the busy flag that
 * holds off a second spin and the back key.
 */
#include "town/roulette/RoullettePopup.h"

#include <cmath>

#include <fmt/format.h>

#include "core/SoundManager.h"
#include "data/GExcelTableManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "player/ConstUtil.h"
#include "services/AdManager.h"
#include "town/hub/PopupUIWnd.h"

namespace {

constexpr int kFreeWheel = 1;
constexpr int kAdWheel = 2;
constexpr int kHighestRoll = 100;
constexpr float kFullTurns = 5 * 360;
constexpr float kSpinSeconds = 4;
constexpr int kBlinks = 5;
constexpr float kBlinkSeconds = 0.1F;
constexpr float kPrizeSeconds = 1;
constexpr engine::Vec2 kLabelAlone{0, 5};
constexpr engine::Vec2 kLabelBesideIcon{-25, 5};

}  // namespace

// Walks the running sum of the chances and stops at the first sector whose sum exceeds the roll.
// With chances 10, 20 and so on, rolls 0 to 9 give sector 0 and rolls 10 to 29 give sector 1. The
// last chance is not read, so a table whose sum falls short still yields a valid sector. An empty
// span would give -1.
int PickSector(std::span<const int> chances, int roll) {
    const int last = static_cast<int>(chances.size()) - 1;
    int sum = 0;
    for (int sector = 0; sector < last; ++sector) {
        sum += chances[sector];
        if (sum > roll) return sector;
    }
    return last;
}

// A fifth-degree ease whose speed is zero at both ends: 0.25 gives about 0.10, 0.5 gives 0.5 and 1
// gives 1. The clamp keeps a time past the end from overshooting the sector.
float SpinProgress(float x) { return std::clamp(x * x * x * (x * (6 * x - 15) + 10), 0.0F, 1.0F); }

void RoulletteItem::SetItem(int itemId, int count) {
    Child<engine::Sprite>("ItemImg")->SetSprite(ConstUtil::GetItemSprite(itemId));
    Child<engine::Label>("Label")->SetText(fmt::format("x{}", count));
}

void RoullettePopup::Declare(engine::Handlers<RoullettePopup>& handlers) {
    handlers.Add("OnClickTurnButton", &RoullettePopup::OnClickTurnButton);
    handlers.Add("PopupClose", &RoullettePopup::PopupClose);
}

void RoullettePopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mRoulleteObj, "Roullette/RoulletteBack");
    for (int i = 0; i < kSectors; ++i) Bind(mRoulletteItem[i], fmt::format("Roullette/RoulletteBack/Item ({})", i));
    Bind(mEffectObj, "Roullette/Effect");
    Bind(mRoulletButton, "Buttons");
    Bind(mIconImg, "Buttons/ButtonConfirm/Icon");
    Bind(mTurnButtonLabel, "Buttons/ButtonConfirm/Label");
    Bind(mRoulletteAni, ".");
}

void RoullettePopup::ShowPopup() {
    // Read once, at the first show: the hub is set up before the tables are read.
    if (mFreeRouletteList.empty()) {
        mFreeRouletteList = Tables().mRouletteTable.RequireList(kFreeWheel);
        mAdRouletteList = Tables().mRouletteTable.RequireList(kAdWheel);
    }
    // Ends a spin left from an earlier showing, which could otherwise go on turning or replacing
    // the wheel that is set up below.
    StopAllRoutines();
    UIPopup::ShowPopup();
    world().input().ClaimBack(*this, [this] { BackKey(); });
    Offer(true, "RoulletteApear");
    SoundManager::instance().PlaySFX("RoullettePopup");
}

void RoullettePopup::Offer(bool free, const char* entrance) {
    RoulletteSetting(free);
    // Bringing the buttons back is also what ends the busy state that IsBusy reports.
    mRoulletButton->SetActive(true);
    mRoulletteAni->Play(entrance);
}

const RoullettePopup::Rows& RoullettePopup::CurrentRows() const {
    return bFreeRoullette ? mFreeRouletteList : mAdRouletteList;
}

void RoullettePopup::RoulletteSetting(bool free) {
    bFreeRoullette = free;
    mEffectObj->SetActive(false);
    mIconImg->SetActive(!free);
    mTurnButtonLabel->pivot = free ? engine::Pivot::Center : engine::Pivot::Left;
    mTurnButtonLabel->object().position = free ? kLabelAlone : kLabelBesideIcon;
    mRoulleteObj->SetSprite(free ? "roulette_wheel" : "roulette_wheel_gold");
    _isStarted = false;
    _startAngle = _currentLerpRotationTime = 0;
    mRoulleteObj->object().rotation = 0;
    for (int i = 0; i < kSectors; ++i) {
        // `at` makes a table with fewer than six rows fail here rather than read past its end.
        const TData_Roulette& prize = *CurrentRows().at(i);
        mRoulletteItem[i]->SetItem(prize.RewardItemID, prize.ItemAmount);
    }
}

void RoullettePopup::OnClickTurnButton() {
    if (bFreeRoullette) return TurnWheel();
    // The ad wheel does not turn on the click itself; it stays still until TurnWheel is called.
    AdManager::instance().AD_Show(RewardVideoType::RouletteRewardVideo);
}

int RoullettePopup::GetRandomValue(const Rows& rows) {
    std::array<int, kSectors> chances{};
    for (int i = 0; i < kSectors; ++i) chances[i] = rows.at(i)->Chance;
    return PickSector(chances, world().random().Range(0, kHighestRoll + 1));
}

void RoullettePopup::TurnWheel() {
    // TurnWheel hides the buttons below, so a repeated call during a spin or its reward ends here
    // and cannot draw a second prize.
    if (!isActiveAndEnabled() || IsBusy()) return;
    randomValue = GetRandomValue(CurrentRows());
    mRoulletButton->SetActive(false);
    SoundManager::instance().PlaySFX("Wheel");
    StartRoutine(TurnRoutine());
}

engine::Routine RoullettePopup::TurnRoutine() {
    const TData_Roulette& prize = *CurrentRows()[randomValue];
    // Five whole turns are added for show and do not alter where the wheel rests. Sector 2 gives
    // -(150 + 1800) = -1950 degrees, which is the same position as -150.
    _finalAngle = -(_sectorsAngles[randomValue] + kFullTurns);
    co_await SpinRoutine();
    co_await RewardRoutine(prize.RewardItemID, prize.ItemAmount);
    if (bFreeRoullette) {
        Offer(false, "RoulletteApear2");
    } else {
        PopupClose();
    }
}

engine::Routine RoullettePopup::SpinRoutine() {
    engine::GameObject& wheel = mRoulleteObj->object();
    const auto turn = [&] {
        wheel.rotation =
            _startAngle + (_finalAngle - _startAngle) * SpinProgress(_currentLerpRotationTime / kSpinSeconds);
    };
    _isStarted = true;
    // The time advances by whole frames and usually steps past the limit, so the last pass of this
    // loop may fall short of the target angle.
    for (_currentLerpRotationTime = 0; _currentLerpRotationTime <= kSpinSeconds;
         _currentLerpRotationTime += world().deltaTime()) {
        turn();
        co_await engine::NextFrame();
    }
    _isStarted = false;
    // Setting the time to exactly the full length makes the progress 1, so the wheel lands on its
    // sector whatever the frame rate.
    _currentLerpRotationTime = kSpinSeconds;
    turn();
    _startAngle = std::fmod(_finalAngle, 360.0f);
}

engine::Routine RoullettePopup::RewardRoutine(int itemId, int amount) {
    SoundManager::instance().PlaySFX("RoulletteEnd");
    for (int blink = 0; blink < kBlinks; ++blink) {
        mEffectObj->SetActive(true);
        co_await engine::Seconds(kBlinkSeconds);
        mEffectObj->SetActive(false);
        co_await engine::Seconds(kBlinkSeconds);
    }
    mEffectObj->SetActive(true);

    PopupUIWnd& hub = PopupUIWnd::instance();
    // The prize is granted before its popup opens, so the reward does not depend on how or when
    // that popup is closed.
    ConstUtil::GetRewardItem(itemId, amount);
    hub.ShowItemGetPopup(itemId, amount, true, ItemGetPopupType::None);
    // Waits out at least this second and then for as long as the hub reports the prize popup, so
    // the next wheel does not come up over it.
    co_await engine::Seconds(kPrizeSeconds);
    while (hub.CheckItemGetPopup()) co_await engine::NextFrame();
}

void RoullettePopup::BackKey() {
    PopupUIWnd& hub = PopupUIWnd::instance();
    // Overlays get the key first, even while the wheel is busy; without one, the key does nothing
    // until the spin and its reward are over.
    if (hub.HasOverlay()) return hub.BackButton(true);
    if (!IsBusy()) PopupClose();
}

void RoullettePopup::PopupClose() { PopupUIWnd::instance().CloseUIWnd(); }
