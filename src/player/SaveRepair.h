#pragma once

struct SavedState;

/// Makes a freshly loaded state safe to play: slots that point nowhere are emptied, and items that the tables don't
/// know are dropped. A monster that cannot exist throws `DamagedSave`, since an older save is the better cure for it.
void RepairLoadedState(SavedState& state);
