#pragma once

#include <vector>

#include "core/ui/UIPopup.h"
#include "player/rewards/AchieveMent.h"

class UIScrollViewRecycle;

/// The diary: every achievement, with those whose reward is waiting at the top.
class AchievePopup : public UIPopup {
public:
    void CreateUIObj() override;
    void ShowPopup() override;
    /// Also brings the badge of the town's diary button up to date.
    void ClosePopup() override;
    /// Sorts the list anew and redraws it.
    void Refresh();

    /// In the order shown.
    std::vector<AchieveMent> mAchieveMentList;

private:
    engine::Ref<UIScrollViewRecycle> mScrollView;
};
