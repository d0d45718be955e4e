/*
 * Fills the status bar from the User singleton on each Update, and switches its second line
 * between town counts and battle powers. CreateUIObj has to bind the objects before the other
 * methods touch them. Money and powers roll towards their true values through counters kept
 * between updates, and the experience bar eases towards its own in the same way.
 */
#include "town/hub/TopUIWnd.h"

#include "core/SoundManager.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "town/hub/MainUIWnd.h"
#include "town/hub/PopupUIWnd.h"

namespace {

constexpr float kMoneyRollRate = 2;
constexpr float kPowerRollRate = 5;
constexpr float kExpEasing = 0.1f;

// Writes the new number back into shown, so the next update goes on from there. Each label
// therefore needs a counter of its own.
int Roll(int& shown, int target, float rate) {
    return shown = ConstUtil::GetRollingCount(static_cast<float>(shown), static_cast<float>(target), rate);
}

}  // namespace

void TopUIWnd::Declare(engine::Handlers<TopUIWnd>& handlers) {
    handlers.Add("PlusButton", &TopUIWnd::PlusButton);
    handlers.Add("PressButton", &TopUIWnd::PressButton);
}

void TopUIWnd::CreateUIObj() {
    // A second call does nothing, so the setup can be requested more than once.
    if (mGo) return;
    mGo = &object();
    Bind(mUserInfo, "UserInfo");
    Bind(mRankLabel, "UserInfo/wndBg/RankLabel");
    Bind(mHeartText, "UserInfo/wndBg/HeartInfo/Icon/HeartText");
    Bind(mHeartTimeLabel, "UserInfo/wndBg/HeartInfo/back/valueLabel");
    Bind(mGoldLabel, "UserInfo/wndBg/GoldInfo/back/valueLabel");
    Bind(mVornaLabel, "UserInfo/wndBg/DiaInfo/back/valueLabel");
    Bind(mExpPanel, "UserInfo/wndBg/Exp/Panel");
    Bind(mMainInfoObj, "UserInfo/wndBg2/MainInfo");
    Bind(mEggLabel, "UserInfo/wndBg2/MainInfo/EggInfo/valueLabel");
    Bind(mMonsterLabel, "UserInfo/wndBg2/MainInfo/MonsterInfo/valueLabel");
    Bind(mWalkLabel, "UserInfo/wndBg2/MainInfo/WalkInfo/valueLabel");
    Bind(mBattleInfoObj, "UserInfo/wndBg2/BattleInfo");
    Bind(mTouchLabel, "UserInfo/wndBg2/BattleInfo/TouchInfo/valueLabel");
    Bind(mSlideLabel, "UserInfo/wndBg2/BattleInfo/SlideInfo/valueLabel");
    Bind(mShakeLabel, "UserInfo/wndBg2/BattleInfo/ShakeInfo/valueLabel");
    // Must come after the bindings, since it uses both second-line objects. bBattleScene starts
    // false, so the town line shows first.
    ShowSecondLine();
}

void TopUIWnd::ChangeMode(bool bBattleMode) {
    bBattleScene = bBattleMode;
    ShowSecondLine();
    ShowUI();
}

void TopUIWnd::ShowSecondLine() {
    mMainInfoObj->SetActive(!bBattleScene);
    mBattleInfoObj->SetActive(bBattleScene);
    // The plus buttons lead nowhere in battle.
    for (IData* plus : object().GetComponentsInChildren<IData>()) plus->SetActive(!bBattleScene);
}

void TopUIWnd::PlusButton(const IData& idata) {
    // Guards the handler itself as well, so a call that arrives in battle opens no shop.
    if (bBattleScene) return;
    MainUIWnd::instance().CloseWorldMap();
    PopupUIWnd::instance().ShowShopPopup(idata.iData());
}

void TopUIWnd::PressButton() { SoundManager::instance().PlaySFX("Button"); }

void TopUIWnd::Update() {
    const User* user = User::isCreated() ? &User::instance() : nullptr;
    // The Update helpers call User::instance() without a check of their own and rely on this one.
    // Until the user is loaded, the labels and rolling counters stay as they are.
    if (!user || !user->bLoad) return;
    UpdatePurse();
    mEggLabel->SetText(std::to_string(user->mEggInvenList.size()));
    mMonsterLabel->SetText(std::to_string(user->mMonsterInvenList.size()));
    mWalkLabel->SetText(std::to_string(user->mWalkInvenList.size()));
    UpdatePowers();
    UpdateExpBar();
}

void TopUIWnd::UpdatePurse() {
    const UserData& profile = User::instance().mUserData;
    mRankLabel->SetText(std::to_string(profile.Rank));
    // Hearts above the maximum are shown as the maximum; the stored value is not changed.
    mHeartText->SetText(std::to_string(std::min(profile.Heart, profile.MaxHeart)));
    mHeartTimeLabel->SetText(ConstUtil::ConverLastTimeText(profile.lastTime));
    mGoldLabel->SetText(ConstUtil::GetThousandCommaText(Roll(mGoldAniNum, profile.Gold, kMoneyRollRate)));
    mVornaLabel->SetText(ConstUtil::GetThousandCommaText(Roll(mVornaAniNum, profile.Vorna, kMoneyRollRate)));
}

void TopUIWnd::UpdatePowers() {
    const auto show = [](engine::Label& label, int& shown, int power) {
        label.SetText("[FFFFFF]" + std::to_string(Roll(shown, power, kPowerRollRate)));
    };
    const User& user = User::instance();
    // The rolled target includes the buff, so a buff that starts or ends makes the number roll to
    // its new value rather than jump.
    show(*mTouchLabel, mTouchAniNum, ConstUtil::GetUserTouchPower() + user.mBuffUserTouchPower);
    show(*mSlideLabel, mSwipeAniNum, ConstUtil::GetUserSwipePower() + user.mBuffUserSwipePower);
    show(*mShakeLabel, mShakeAniNum, ConstUtil::GetUserShakePower() + user.mBuffUserShakePower);
}

void TopUIWnd::UpdateExpBar() {
    const User& user = User::instance();
    // The divisor is at least 1, so a needed amount of 0 cannot divide by zero, and the result is
    // held between 0 and 1.
    const float filled =
        engine::Clamp01(static_cast<float>(user.mUserData.Exp) / static_cast<float>(std::max(user.GetNeedExp(), 1)));
    // The clip slides left by the part still unfilled. With 30 of 120 experience and a width of
    // 200, the target is (0.25 - 1) x 200 = -150; from -200, one update moves a tenth of the way,
    // to -195. A full bar tends to 0.
    mExpPanel->clipOffset = {engine::Lerp(mExpPanel->clipOffset.x, (filled - 1) * mExpPanel->width(), kExpEasing), 0};
}
