#pragma once

#include <vector>

#include "core/MonoSingleton.h"

/// The walkers of the house and the yard as the walk screen edits them, until going back commits them.
class WalkManager : public Utils::MonoSingleton<WalkManager> {
public:
    /// Begins an edit from the player's walkers.
    void LoadWalkList();
    /// Adds a monster to the place where the player is.
    void AddWalkList(int invenId);
    void RemoveWalkList(int invenId);
    /// Makes the edited lists the player's, and sends the new walkers out. Does nothing outside an edit.
    void SettingWalkList();
    void DropEdits() { bEditing = false; }

    bool IsStaged(int invenId) const;
    int StagedCount() const { return static_cast<int>(houseWalkList.size() + frontWalkList.size()); }

private:
    std::vector<int> houseWalkList;
    std::vector<int> frontWalkList;
    /// Once an edit is over, monsters may be sold and the indexes in the lists go wrong.
    bool bEditing = false;
};
