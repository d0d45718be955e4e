/*
 * Makes the component types of the collection's screens known to the scene registry, one line for
 * each folder of screens: grid, info, team, growth and hatch.
 */
#include "collection/Components.h"

#include "collection/grid/ChoicePopup.h"
#include "collection/grid/InventoryBox.h"
#include "collection/grid/InventoryPopup.h"
#include "collection/grid/OrderButton.h"
#include "collection/growth/MaterialBox.h"
#include "collection/growth/UpgradeInfoPopup.h"
#include "collection/growth/UpgradeInfoPopup2.h"
#include "collection/growth/UpgradeResultPopup.h"
#include "collection/hatch/AutoHatchBox.h"
#include "collection/hatch/AutoHatchPopup.h"
#include "collection/hatch/EggListPopup.h"
#include "collection/hatch/HatchPopup.h"
#include "collection/info/MonsterBookUI.h"
#include "collection/info/MonsterInfoPopup.h"
#include "collection/info/SimpleInfoPopup.h"
#include "collection/info/SkillPager.h"
#include "collection/team/EquipPopup.h"
#include "collection/team/PartyInfoPopup.h"
#include "collection/team/SimplePartyInfoPopup.h"

// Only the types named here are registered by this call, so a new component of these screens has
// to be added to its folder's line.
void RegisterCollection(engine::Registry& registry) {
    registry.Add<InventoryPopup, InventoryBox, InvenBoxLock, OrderButton, ChoicePopup>();
    // MonsterFace, StatRow and StatBlock have no include named after them here; their definitions
    // come in through the headers above.
    registry.Add<MonsterFace, StatRow, StatBlock, SkillPager, SimpleInfoPopup, MonsterInfoPopup, MonsterBookUI>();
    registry.Add<EquipPopup, EquipBox, PartyInfoPopup, SimplePartyInfoPopup>();
    registry.Add<UpgradeInfoPopup, UpgradeInfoPopup2, MaterialBox, UpgradeResultPopup>();
    registry.Add<HatchPopup, EggListPopup, AutoHatchPopup, AutoHatchBox>();
}
