/*
 * Runs the town's menu, whose buttons reach their methods through the names registered in Declare.
 * Most of those methods pass straight on to the hub, PopupUIWnd, which does the opening. The
 * labels and badge animators are found once by CreateUIObj, and RefreshUI and RefreshBadges call
 * it first, so either may run before the other. The menu and the world map take turns:
 * ShowDungeonSelectUIWnd hides the menu as the map opens, and CloseWorldMap brings it back.
 */
#include "town/hub/MainUIWnd.h"

#include "battle/worldmap/DungeonSelectUIWnd.h"
#include "core/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "player/ConstItem.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "town/hub/DailyDraw.h"
#include "town/hub/PopupUIWnd.h"

namespace {

/// Setting out with fewer free monster or egg slots than this earns a warning.
constexpr int kAdvisedFreeSlots = 5;

PopupUIWnd& Hub() { return PopupUIWnd::instance(); }

// Gives one warning at most, and monsters come before eggs. With room for 30 monsters, 26 held
// gives 30 < 31 and a warning, while 25 gives 30 < 30 and none. The egg slots are looked at only
// when the monsters pass.
void WarnOfFullSlots() {
    const User& user = User::instance();
    // std::ssize gives a signed size, which keeps the sum and the comparison signed.
    if (user.mUserData.MonsterInvenCount < std::ssize(user.mMonsterInvenList) + kAdvisedFreeSlots) {
        Hub().ShowCommonPopup("UI_Error_NotEnough_Monster", CommonPopupType::Warring);
    } else if (user.mUserData.EggInvenCount < std::ssize(user.mEggInvenList) + kAdvisedFreeSlots) {
        Hub().ShowCommonPopup("UI_Error_NotEnough_Egg", CommonPopupType::Warring);
    }
}

}  // namespace

// The handlers are found by these strings, not by the C++ names, so renaming a method doesn't
// change the name it is called by.
void MainUIWnd::Declare(engine::Handlers<MainUIWnd>& handlers) {
    handlers.Add("ShowMonsterInventory", &MainUIWnd::ShowMonsterInventory);
    handlers.Add("ShowEggInventory", &MainUIWnd::ShowEggInventory);
    handlers.Add("ShowUpgradePopup", &MainUIWnd::ShowUpgradePopup);
    handlers.Add("ShowWalkPopup", &MainUIWnd::ShowWalkPopup);
    handlers.Add("ShowOptionPopup", &MainUIWnd::ShowOptionPopup);
    handlers.Add("ShowSellPopup", &MainUIWnd::ShowSellPopup);
    handlers.Add("ShowMaterialPopup", &MainUIWnd::ShowMaterialPopup);
    handlers.Add("ShowToolPopup", &MainUIWnd::ShowToolPopup);
    handlers.Add("ShowUseInvenPopup", &MainUIWnd::ShowUseInvenPopup);
    handlers.Add("ShowDailyPopup", &MainUIWnd::ShowDailyPopup);
    handlers.Add("ShowLisaPopup", &MainUIWnd::ShowLisaPopup);
    handlers.Add("ShowMonsterBookPopup", &MainUIWnd::ShowMonsterBookPopup);
    handlers.Add("ShowShopPopup", &MainUIWnd::ShowShopPopup);
    handlers.Add("ShowAchievePopup", &MainUIWnd::ShowAchievePopup);
    handlers.Add("ShowDungeonSelectUIWnd", &MainUIWnd::ShowDungeonSelectUIWnd);
    handlers.Add("ButtonPress", &MainUIWnd::ButtonPress);
}

void MainUIWnd::CreateUIObj() {
    // Later calls stop here, which lets other methods call this freely to be sure that the labels
    // and animators are bound.
    if (mGo) return;
    mGo = &object();
    Bind(mLisaLabel, "Left/Menu/BtnLisa/ButtonName");
    Bind(mDiaryLabel, "Left/Menu/BtnDiary/ButtonName");
    Bind(mShopLabel, "Left/Menu/ShopBtn/ButtonName");
    Bind(mDailyLabel, "Left/Menu/DailyBtn/ButtonName");
    Bind(mBookLabel, "Left/Menu/BookBtn/ButtonName");
    Bind(mOptionLabel, "Right/Menu/OptionBtn/ButtonLabel");
    Bind(mMaterialLabel, "Right/Menu/MaterialBtn/ButtonLabel");
    Bind(mSellLabel, "Right/Menu/SellBtn/ButtonLabel");
    Bind(mToolLabel, "Right/Menu/ToolBtn/ButtonLabel");
    Bind(mWalkLabel, "Right/Menu/WalkBtn/ButtonLabel");
    Bind(mUseLabel, "Right/Menu/UseBtn/ButtonLabel");
    Bind(mGrowLabel, "Bottom/ButtonMenu/GrowBtn/ButtonName");
    Bind(mMonsterLabel, "Bottom/ButtonMenu/MonsterBtn/ButtonName");
    Bind(mEggLabel, "Bottom/ButtonMenu/EggBtn/ButtonName");
    Bind(mExploreLabel, "Bottom/ButtonMenu/ExploreBtn/ButtonName");
    Bind(mAchieveMentAni, "Left/Menu/BtnDiary");
    Bind(mDailyStampAni, "Left/Menu/DailyBtn");
}

void MainUIWnd::RefreshUI() {
    // Binding has to come first, as every line below goes through a bound label.
    CreateUIObj();
    mLisaLabel->SetKey("UI_Main_Button_Lisa");
    mDiaryLabel->SetKey("UI_Main_Button_Diary");
    mShopLabel->SetKey("UI_Main_Button_Shop");
    mDailyLabel->SetKey("UI_Popup_Daily_Title");
    mBookLabel->SetKey("UI_Main_Button_Book");
    mOptionLabel->SetKey("UI_Main_Button_Setting");
    mMaterialLabel->SetKey("UI_Main_Button_Material");
    mSellLabel->SetKey("UI_Main_Button_ParcelOut");
    mToolLabel->SetKey("UI_Main_Button_UseITem");
    mWalkLabel->SetKey("UI_Main_Button_Walk");
    mUseLabel->SetKey("UI_Public_Button_Use");
    mGrowLabel->SetKey("UI_Main_Button_GrowupRoom");
    mMonsterLabel->SetKey("UI_Main_Button_Monster");
    mEggLabel->SetKey("UI_Main_Button_Egg");
    mExploreLabel->SetKey("UI_Main_Button_Adventure");
}

// Hiding the menu has stopped the badges.
void MainUIWnd::ShowWnd(bool bShow) {
    SetActive(bShow);
    // The menu is active by now, so the animations start on visible objects.
    if (bShow) RefreshBadges();
}

// Playing the idle clip is what ends the call for attention; nothing is hidden.
void MainUIWnd::ShowAchieveAni(bool bShow) { mAchieveMentAni->Play(bShow ? "DiaryPencilAni" : "DiaryIdleAni"); }
void MainUIWnd::ShowStampAni(bool bShow) { mDailyStampAni->Play(bShow ? "DailyStampAni" : "DailyIdleAni"); }

void MainUIWnd::RefreshBadges() {
    CreateUIObj();
    ShowAchieveAni(NS_ConstItem::ConstItem::instance().CheckAchiveMentList());
    // The badge runs while today's draw is still to be made, so the result is negated. The day is
    // judged by the device clock's SteadyNow.
    ShowStampAni(!HasDrawnToday(User::instance().mAttendData, world().device().clock.SteadyNow()));
}

// Does nothing while a screen is open. A message on its own doesn't block it, since overlays
// aren't in the open list. The egg and upgrade buttons follow the same rule, while the buttons
// after them pass the request on without asking.
void MainUIWnd::ShowMonsterInventory() {
    if (!Hub().HasOpenPopup()) Hub().ShowMonsterInven(false);
}

void MainUIWnd::ShowEggInventory() {
    if (!Hub().HasOpenPopup()) Hub().ShowEggInven(false);
}

void MainUIWnd::ShowUpgradePopup() {
    if (!Hub().HasOpenPopup()) Hub().ShowUpgradeRoomPopup();
}

void MainUIWnd::ShowWalkPopup() { Hub().ShowWalkPopup(); }
void MainUIWnd::ShowOptionPopup() { Hub().ShowOptionPopup(); }
void MainUIWnd::ShowSellPopup() { Hub().ShowSellPopup(); }
void MainUIWnd::ShowMaterialPopup() { Hub().ShowMaterialPopup(); }
void MainUIWnd::ShowToolPopup() { Hub().ShowToolInventoryPopup(); }
void MainUIWnd::ShowUseInvenPopup() { Hub().ShowUseItemInventoryPopup(); }
void MainUIWnd::ShowDailyPopup() { Hub().ShowAttendPopup(); }
void MainUIWnd::ShowLisaPopup() { Hub().ShowLisaPopup(); }
void MainUIWnd::ShowMonsterBookPopup() { Hub().ShowMonsterBookPopup(); }

void MainUIWnd::ShowShopPopup() {
    SoundManager::instance().PlaySFX("ShopOpen");
    // A negative tab stands for no particular one, and the shop then opens on its first.
    Hub().ShowShopPopup(-1);
}

void MainUIWnd::ShowAchievePopup() {
    SoundManager::instance().PlaySFX("DiaryOpen");
    Hub().ShowAchievePopup();
}

void MainUIWnd::ShowDungeonSelectUIWnd() {
    // With no heart left the map stays closed and the menu stays up; a single heart is enough to
    // go on.
    if (ConstUtil::GetUserHeart() < 1) return Hub().ShowCommonPopup("UI_Public_Stamina_Empty", CommonPopupType::Shop);
    DungeonSelectUIWnd::instance().Show(true);
    ShowWnd(false);
    // Comes last so that the warning lies over the open map. It only informs: the player has set
    // out already.
    WarnOfFullSlots();
}

void MainUIWnd::CloseWorldMap() {
    // Without this check a call made while the map is closed would show the menu and restart its
    // badges.
    if (!DungeonSelectUIWnd::instance().IsActive()) return;
    ShowWnd(true);
    DungeonSelectUIWnd::instance().CloseAll();
}

void MainUIWnd::ButtonPress() { SoundManager::instance().PlaySFX("Button"); }
