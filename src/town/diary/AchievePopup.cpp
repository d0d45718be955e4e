/*
 * Lists the achievements in a recycled scroll view. Refresh fetches the sorted list and tells the
 * view its length, and the callback set in CreateUIObj fills each row from that list.
 */
#include "town/diary/AchievePopup.h"

#include "core/ui/UIScrollViewRecycle.h"
#include "player/ConstItem.h"
#include "town/diary/AchieveScrollItem.h"
#include "town/hub/MainUIWnd.h"
#include "town/lisa/TutorialManager.h"

using NS_ConstItem::ConstItem;

void AchievePopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mScrollView, "Scroll View");
    // The index is a place in the sorted list, not an achievement's number, so Refresh must
    // replace the list before it updates the view.
    mScrollView->InitializeScrollView<AchieveScrollItem>([this](int index, UIScrollViewRecycle::Node& row, bool) {
        row.As<AchieveScrollItem>()->SetItem(mAchieveMentList.at(index).achieveNum);
    });
}

void AchievePopup::ShowPopup() {
    UIPopup::ShowPopup();
    Refresh();
    mScrollView->ResetPosition();
    TutorialManager::instance().ShowTutorial(TutorialType::Tutorial_Achieve);
}

void AchievePopup::ClosePopup() {
    UIPopup::ClosePopup();
    if (MainUIWnd::isCreated()) MainUIWnd::instance().ShowAchieveAni(ConstItem::instance().CheckAchiveMentList());
}

void AchievePopup::Refresh() {
    mAchieveMentList = ConstItem::instance().GetSortAchieveMentList();
    mScrollView->UpdateScrollView(static_cast<int>(mAchieveMentList.size()));
}
