#pragma once

namespace platform {
class Store;
}
struct SavedState;

/// Stands in the store from the moment a damaged save is set aside until the player has been told.
inline constexpr const char* kDamageFlag = "SaveWasDamaged";

/// Stores `kDamageFlag` if a save was set aside in this run, which may end before the player's state is ever loaded.
void NoteSaveDamage(platform::Store& store);

/// Makes a freshly loaded state safe to play: slots that point nowhere are emptied, and items that the tables don't
/// know are dropped. A monster that cannot exist throws `DamagedSave`, since an older save is the better cure for it.
void RepairLoadedState(SavedState& state);
