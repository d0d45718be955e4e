#pragma once

#include "data/GameEnums.h"

struct AutoHatch_Data;

/// The first slot of this kind that has no egg; null when all are taken.
AutoHatch_Data* FreeAutoHatchSlot(AutoHatchType type);

/// Whether the player holds that item; if not, a message says so.
bool CheckAutoHatchItem(AutoHatchType type);

/// Gives the slot an egg, or 0 for none, and forgets the last one's start time and ad.
void SetAutoHatchEgg(AutoHatch_Data& slot, int eggId);

/// Moves the one picked egg into the first free slot of `HatchManager::eAutoHatchType`, saves, and shows the slots.
/// Without a free slot nothing happens.
void PlaceAutoHatchEgg();
