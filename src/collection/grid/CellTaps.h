#pragma once

#include "collection/CollectionTypes.h"

/// Does what a tap on entry `index` of a list of that kind does: picks or unpicks it, or opens a screen for it.
void TapCell(InventoryShowType kind, int index);

/// Offers more slots for the list that the main grid shows, if that list can have more.
void OfferMoreSlots();
