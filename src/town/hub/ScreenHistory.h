#pragma once

#include <vector>

enum class PopupType;

/// The screens that the player has passed through, oldest first, and the monster that the last of them was opened for.
class ScreenHistory {
public:
    static constexpr int kNoMonster = -1;

    /// Records a screen, unless it is the last one already or a return to the team screen.
    void Push(PopupType type, int inventoryId);
    /// Leaves the last screen and gives the one to reopen, or `None` with the history emptied.
    PopupType Pop();
    void Clear() { screens_.clear(); }
    /// Follows the removal of a monster from the list: its own screens are forgotten, a later index moves down.
    void MonsterRemoved(int invenId);

    const std::vector<PopupType>& screens() const { return screens_; }
    int lastInvenId() const { return lastInvenId_; }

private:
    std::vector<PopupType> screens_;
    int lastInvenId_ = 0;
};
