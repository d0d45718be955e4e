#pragma once

#include "core/MonoSingleton.h"
#include "engine/scene/Registry.h"

namespace engine {
class Animator;
class Label;
}  // namespace engine

/// The town's menu: the buttons along the edges that open the hub's screens and the world map.
class MainUIWnd : public Utils::MonoSingleton<MainUIWnd> {
public:
    static void Declare(engine::Handlers<MainUIWnd>& handlers);
    void AwakeSelf() override { RefreshUI(); }
    void CreateUIObj();
    /// Writes the buttons' names in the current language.
    void RefreshUI();
    void ShowWnd(bool bShow);
    /// Sets both badges by what waits for the player now.
    void RefreshBadges();
    /// Shows or ends the diary's call for attention.
    void ShowAchieveAni(bool bShow);
    /// The same for the stamp board.
    void ShowStampAni(bool bShow);

    void ShowMonsterInventory();
    void ShowEggInventory();
    void ShowUpgradePopup();
    void ShowWalkPopup();
    void ShowOptionPopup();
    void ShowSellPopup();
    void ShowMaterialPopup();
    void ShowToolPopup();
    void ShowUseInvenPopup();
    void ShowDailyPopup();
    void ShowLisaPopup();
    void ShowMonsterBookPopup();
    void ShowShopPopup();
    void ShowAchievePopup();
    /// The adventure button.
    void ShowDungeonSelectUIWnd();
    void ButtonPress();
    /// Leaves the world map, if it is shown, for the menu.
    void CloseWorldMap();

private:
    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::Label> mLisaLabel, mDiaryLabel, mShopLabel, mDailyLabel, mBookLabel;
    engine::Ref<engine::Label> mOptionLabel, mMaterialLabel, mSellLabel, mToolLabel, mWalkLabel, mUseLabel;
    engine::Ref<engine::Label> mGrowLabel, mMonsterLabel, mEggLabel, mExploreLabel;
    engine::Ref<engine::Animator> mAchieveMentAni;
    engine::Ref<engine::Animator> mDailyStampAni;
};
