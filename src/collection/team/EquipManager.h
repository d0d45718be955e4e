#pragma once

#include "core/MonoSingleton.h"
#include "player/Limits.h"

/// The team edit in progress: which slot of which team, and who is to stand in it.
class EquipManager : public Utils::MonoSingleton<EquipManager> {
public:
    /// Puts the candidate into the slot, and saves.
    void EquipMonster();
    /// Empties the slot, and saves.
    void UnEquipMonster();
    void SetCurrentInvenId(int invenId) { currentInvenId = invenId; }

    int currentEquipId = 0;           ///< The slot.
    int currentInvenId = kEmptySlot;  ///< The monster in it, or the candidate for it.
    int currentTeamNum = 0;

private:
    void SetSlot(int invenId) const;
};
