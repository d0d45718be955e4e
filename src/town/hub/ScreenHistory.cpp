/*
 * Keeps a stack of screens so that going back skips those whose monster has left, with one
 * remembered inventory index shared by the whole stack.
 */
#include "town/hub/ScreenHistory.h"

#include <algorithm>

#include "collection/CollectionTypes.h"

namespace {

bool ShowsOneMonster(PopupType type) {
    return type == PopupType::LevelUp || type == PopupType::SkillUp || type == PopupType::Info;
}

}  // namespace

void ScreenHistory::Push(PopupType type, int inventoryId) {
    if (!screens_.empty() && inventoryId != kNoMonster) SetMonster(inventoryId);
    if (EndsWith(type)) return;
    // A return to the team screen adds no second entry: Team, TeamInven and then Team again leaves
    // just Team.
    if (type == PopupType::Team && std::ranges::find(screens_, type) != screens_.end()) {
        if (EndsWith(PopupType::TeamInven)) screens_.pop_back();
        return;
    }
    screens_.push_back(type);
}

PopupType ScreenHistory::Pop(int monsterCount) {
    if (!screens_.empty()) screens_.pop_back();
    // Indices run from 0, so with 5 monsters an index of 5 already lies past the end.
    if (monsterGone_ || lastInvenId_ >= monsterCount) {
        while (!screens_.empty() && ShowsOneMonster(screens_.back())) screens_.pop_back();
    }
    return screens_.empty() ? PopupType::None : screens_.back();
}

void ScreenHistory::SetMonster(int invenId) {
    lastInvenId_ = invenId;
    monsterGone_ = false;
}

void ScreenHistory::MonsterRemoved(int invenId) {
    if (invenId == lastInvenId_) ForgetMonster();
    // Later monsters move down one place: if 2 leaves while 5 is remembered, the same monster is
    // now 4.
    if (invenId < lastInvenId_) --lastInvenId_;
}
