// The hub's way back: the history, the back rule and the exit hand-off.
#include "battle/popups/ItemGetPopup.h"
#include "collection/growth/UpgradeManager.h"
#include "collection/info/SimpleInfoPopup.h"
#include "player/User.h"
#include "services/dialogs/ExitPopup.h"
#include "services/dialogs/ReviewPopup.h"
#include "town/house/TownMonsterManager.h"
#include "town/house/WalkManager.h"
#include "town/hub/PopupUIWnd.h"
#include "town/popups/CommonPopup.h"
#include "town/popups/RankUpPopup.h"
#include "town/shop/BuyPopup.h"
#include "town/shop/ChanceNotiPopup.h"

namespace {

// A null popup counts as not shown, so callers need no check of their own.
bool IsShown(const engine::Component* popup) { return popup && popup->object().activeInHierarchy(); }

/// Closes `popup` in the given way if it is shown, and says whether it was.
template <class Popup, class Close>
bool Dismiss(const engine::Ref<Popup>& popup, Close close) {
    if (!IsShown(popup)) return false;
    std::invoke(close, *popup);
    return true;
}

}  // namespace

void PopupUIWnd::AddPopupType(PopupType ePopupType, int inventoryId) { mOpenPopupList.Push(ePopupType, inventoryId); }

void PopupUIWnd::SetLastInvenId(int invenId) { mOpenPopupList.SetMonster(invenId); }

// The history and the walkers both hold indexes into the monster inventory. Both have to be told
// when a monster leaves, or those after it would be taken for their neighbours.
void PopupUIWnd::OnMonsterRemoved(int invenId) {
    mOpenPopupList.MonsterRemoved(invenId);
    TownMonsterManager::instance().MonsterRemoved(invenId);
}

// The simple info popup is not counted here, although CloseTopOverlay closes it.
bool PopupUIWnd::HasOverlay() const {
    const std::initializer_list<const UIPopup*> overlays{
        mRankUpPopup, mRankUpItemGetPopup, mItemGetPopup, mChanceNotiPopup, mCommonPopup, mBuyPopup, mReviewPopup};
    return std::ranges::any_of(overlays, IsShown);
}

// Closes at most one popup for each call, the first one shown in this fixed order. Each goes by
// its own way out: the item popups are confirmed, while the common and the buy popup are
// cancelled.
bool PopupUIWnd::CloseTopOverlay() {
    if (Dismiss(mRankUpPopup, &RankUpPopup::PopupClose)) return true;
    if (Dismiss(mRankUpItemGetPopup, &ItemGetPopup::Confirm)) return true;
    if (Dismiss(mItemGetPopup, &ItemGetPopup::Confirm)) return true;
    if (Dismiss(mChanceNotiPopup, &UIPopup::ClosePopup)) return true;
    if (Dismiss(mCommonPopup, &CommonPopup::CancelButton)) return true;
    if (Dismiss(mBuyPopup, &BuyPopup::Cancel)) return true;
    if (Dismiss(mReviewPopup, &UIPopup::ClosePopup)) return true;
    return Dismiss(mSimpleInfoPopup, &UIPopup::ClosePopup);
}

void PopupUIWnd::BackButton(bool) {
    // During an upgrade the first test already returns, so the overlays stay up as well.
    if (UpgradeManager::instance().bIsUpgrade || CloseTopOverlay()) return;
    // Leaving the walk screen is what commits its edit. It has to happen before GoBack, whose Pop
    // takes the Walk entry off the history.
    if (mOpenPopupList.EndsWith(PopupType::Walk)) WalkManager::instance().SettingWalkList();
    GoBack();
}

// Opens the screen that the history gives next, or closes the hub when it gives None. Screens such
// as the egg inventory enter themselves in the history again as they open.
void PopupUIWnd::GoBack() {
    // Pop is given the present size of the inventory, which may have shrunk since the entry was
    // made.
    const PopupType type = mOpenPopupList.Pop(static_cast<int>(User::instance().mMonsterInvenList.size()));
    // This has to be read after Pop, which changes the entry that counts as last.
    const int monster = mOpenPopupList.lastInvenId();
    switch (type) {
        case PopupType::None:
            return CloseUIWnd();
        case PopupType::Egg:
            ShowEggInven(false);
            return User::instance().Save(false);
        case PopupType::Monster:
            return ShowMonsterInven(false);
        case PopupType::Team:
            return ShowTeamInfoPopup();
        case PopupType::Upgrade:
            return ShowUpgradeRoomPopup();
        case PopupType::LevelUp:
            // An old entry may now stand for a monster at the cap, on which every material would be wasted.
            if (User::instance().mMonsterInvenList.at(monster).Lv >= MaxLevel::MonsterMaxLevel) return GoBack();
            return ShowLevelUpRoomPopup(monster);
        case PopupType::SkillUp:
            return ShowSkillUpRoomPopup(monster);
        case PopupType::Hatch:
            // The eggs are shown instead of the hatch screen, without the save that the Egg case
            // makes.
            return ShowEggInven(false);
        case PopupType::Info:
            return ShowInfoPopup(monster, false);
        case PopupType::Tool:
            return ShowToolInventoryPopup();
        case PopupType::UseInven:
            return ShowUseItemInventoryPopup();
        case PopupType::MonsterBook:
            return ShowMonsterBookPopup();
        default:
            return;
    }
}

// With a popup open, the device's key does the same as the back button; with none, it leads to the
// exit question.
void PopupUIWnd::BackKey() {
    if (HasOpenPopup()) {
        BackButton(false);
    } else {
        ExitGamePopup();
    }
}

void PopupUIWnd::ExitGamePopup() {
    // An overlay can be up while the hub has no popup open. It then takes the key press, and the
    // exit question has to wait for another one.
    if (CloseTopOverlay()) {
        // One that lay beneath it, or that it led on to, is for the next press.
        if (!HasOverlay()) CloseUIWnd();
        return;
    }
    OpenDialog(exitColor);
    Open(*mExitPopup);
}
