/*
 * Writes the candidate, or the empty mark, into the chosen slot of the chosen team and saves at
 * once.
 */
#include "collection/team/EquipManager.h"

#include "player/User.h"

void EquipManager::EquipMonster() { SetSlot(currentInvenId); }

void EquipManager::UnEquipMonster() { SetSlot(kEmptySlot); }

void EquipManager::SetSlot(int invenId) const {
    User& user = User::instance();
    user.mTeamList.at(currentTeamNum).equipList.at(currentEquipId) = invenId;
    user.Save(false);
}
