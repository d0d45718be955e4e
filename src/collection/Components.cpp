#include "collection/Components.h"

#include "collection/grid/ChoicePopup.h"
#include "collection/grid/InventoryBox.h"
#include "collection/grid/InventoryPopup.h"
#include "collection/grid/OrderButton.h"
#include "collection/info/MonsterBookUI.h"
#include "collection/info/MonsterInfoPopup.h"
#include "collection/info/SimpleInfoPopup.h"
#include "collection/info/SkillPager.h"
#include "collection/team/EquipPopup.h"
#include "collection/team/PartyInfoPopup.h"
#include "collection/team/SimplePartyInfoPopup.h"

void RegisterCollection(engine::Registry& registry) {
    registry.Add<InventoryPopup, InventoryBox, InvenBoxLock, OrderButton, ChoicePopup>();
    registry.Add<MonsterFace, StatRow, StatBlock, SkillPager, SimpleInfoPopup, MonsterInfoPopup, MonsterBookUI>();
    registry.Add<EquipPopup, EquipBox, PartyInfoPopup, SimplePartyInfoPopup>();
}
