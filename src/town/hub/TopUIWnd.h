#pragma once

#include "core/IData.h"
#include "core/MonoSingleton.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

/// The status bar: rank, hearts and money, and below them the town's counts or the player's powers in battle.
class TopUIWnd : public Utils::MonoSingleton<TopUIWnd> {
public:
    static void Declare(engine::Handlers<TopUIWnd>& handlers);
    void AwakeSelf() override { CreateUIObj(); }
    void CreateUIObj();
    void HideUI() { mUserInfo->SetActive(false); }
    void ShowUI() { mUserInfo->SetActive(true); }
    /// Chooses the second line, and shows the bar.
    void ChangeMode(bool bBattleMode);
    /// Opens the shop on the tab that the button carries, except in battle.
    void PlusButton(const IData& idata);
    void PressButton();
    void Update() override;

private:
    void ShowSecondLine();
    void UpdatePurse();
    void UpdatePowers();
    void UpdateExpBar();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::GameObject> mUserInfo;
    engine::Ref<engine::GameObject> mMainInfoObj;
    engine::Ref<engine::GameObject> mBattleInfoObj;
    engine::Ref<engine::Label> mRankLabel, mHeartText, mHeartTimeLabel, mGoldLabel, mVornaLabel;
    engine::Ref<engine::Label> mEggLabel, mMonsterLabel, mWalkLabel;
    engine::Ref<engine::Label> mTouchLabel, mSlideLabel, mShakeLabel;
    engine::Ref<engine::Panel> mExpPanel;
    // The numbers as they are shown, on their way to the true ones.
    int mGoldAniNum = 0, mVornaAniNum = 0;
    int mTouchAniNum = 0, mSwipeAniNum = 0, mShakeAniNum = 0;
    bool bBattleScene = false;
};
