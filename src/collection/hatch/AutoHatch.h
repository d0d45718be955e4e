#pragma once

#include "data/GameEnums.h"

/// The item that a slot of this kind uses up.
int AutoHatchItemId(AutoHatchType type);

/// Moves the one picked egg into the first free slot of `HatchManager::eAutoHatchType`, saves, and shows the slots.
/// Without a free slot nothing happens.
void PlaceAutoHatchEgg();
