#pragma once

#include <vector>

enum class PopupType;

/// The screens that the player has passed through, oldest first, and the monster that the latest was opened for.
class ScreenHistory {
public:
    static constexpr int kNoMonster = -1;

    /// Records a screen, unless it is the last one already or a return to the team screen.
    void Push(PopupType type, int inventoryId);
    /// Leaves the last screen and gives the one to return to, or `None` when there is none. The screens of a monster
    /// that is gone, or that lies past the `monsterCount` owned, are passed over.
    PopupType Pop(int monsterCount);
    bool EndsWith(PopupType type) const { return !screens_.empty() && screens_.back() == type; }

    void SetMonster(int invenId);
    /// Keeps `lastInvenId` on the same monster when one leaves the list.
    void MonsterRemoved(int invenId);
    /// From now on `lastInvenId` names no owned monster.
    void ForgetMonster() { monsterGone_ = true; }

    const std::vector<PopupType>& screens() const { return screens_; }
    int lastInvenId() const { return lastInvenId_; }

private:
    std::vector<PopupType> screens_;
    int lastInvenId_ = 0;
    bool monsterGone_ = false;
};
