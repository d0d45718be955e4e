/*
 * Runs the drop-down that sets one sort order for both the main grid and the material grid.
 * SetSortType chooses a family and its first order, and SetInvenSortNum chooses an order within
 * that family. Both go through ApplyOrder, which writes the choice into the two grids and closes
 * the list. Only SetInvenSortNum also makes the visible grids rebuild.
 */
#include "collection/grid/OrderButton.h"

#include <fmt/format.h>

#include <span>

#include "collection/CollectionHost.h"
#include "collection/grid/InventoryPopup.h"
#include "collection/growth/UpgradeManager.h"
#include "core/IData.h"
#include "core/SoundManager.h"

using namespace engine;

namespace {

// Each in the order of its enumeration.
constexpr std::array kMonsterOrders{"InvenSort_Basic",      "InvenSort_Get",   "InvenSort_Evolution", "InvenSort_Level",
                                    "InvenSort_SkillLevel", "InvenSort_Power", "InvenSort_HP"};
constexpr std::array kEggOrders{"InvenSort_Get", "InvenSort_Region", "InvenSort_Star", "InvenSort_HP"};
constexpr std::array kMaterialOrders{"InvenSort_Get", "InvenSort_Count"};
constexpr std::array kBookOrders{"InvenSort_Basic", "InvenSort_Region", "InvenSort_Evolution", "InvenSort_Power",
                                 "InvenSort_HP"};
// Indexed by sortType. Spans let families of 7, 4, 2 and 5 orders share one table; the longest
// must not exceed kEntryCount, the number of labels in the list.
constexpr std::array<std::span<const char* const>, 4> kFamilies{kMonsterOrders, kEggOrders, kMaterialOrders,
                                                                kBookOrders};

constexpr float kListHeadHeight = 78;
constexpr float kListEntryHeight = 80;
constexpr Color kEntryColor = Color::Hex(0x773807);
constexpr Color kEntryInUseColor = Color::Hex(0x249478);

std::array<InventoryPopup*, 2> Grids() {
    return {&CollectionHost::current().MainGrid(), &CollectionHost::current().MaterialGrid()};
}

}  // namespace

void OrderButton::Declare(Handlers<OrderButton>& handlers) {
    handlers.Add("OrderButtonClick", &OrderButton::OrderButtonClick);
    handlers.Add("SetInvenSortNum", &OrderButton::SetInvenSortNum);
    handlers.Add("ButtonPress", &OrderButton::ButtonPress);
}

void OrderButton::CreateUIObj() {
    // A bound mOpenList is the sign that set-up is done, so repeated calls do nothing.
    if (mOpenList) return;
    Bind(mOrderName, "OrderName");
    Bind(mOpenList, "list_bg_open");
    Bind(mListBtn, "ListBtn");
    for (int entry = 0; entry < kEntryCount; ++entry) {
        Bind(mOrderLabel[entry], fmt::format("list_bg_open/Label ({})", entry));
    }
}

void OrderButton::SetSortType(int family) {
    CreateUIObj();
    sortType = family;
    // A number kept from a longer family could lie past the end of this one: 6 is valid for
    // monsters, but materials stop at 1.
    invenSortNum = 0;
    reverse = 1;
    ApplyOrder();
}

void OrderButton::OrderButtonClick() {
    if (UpgradeManager::instance().bIsUpgrade) return;
    bIsSortOpen ? SortCloseList() : SortOpenList();
}

void OrderButton::SortOpenList() {
    // Checked here as well, because this method is public and can be called without
    // OrderButtonClick.
    if (UpgradeManager::instance().bIsUpgrade) return;
    const auto orders = kFamilies.at(sortType);
    for (int entry = 0; entry < kEntryCount; ++entry) {
        Label& label = *mOrderLabel[entry];
        // Labels past the family's last order are hidden, so materials show two of the seven.
        label.SetActive(entry < std::ssize(orders));
        if (entry < std::ssize(orders)) label.SetKey(orders[entry]);
        label.color = entry == invenSortNum ? kEntryInUseColor : kEntryColor;
    }
    // Two material orders give a height of 78 + 2 * 80 = 238.
    mOpenList->SetHeight(kListHeadHeight + kListEntryHeight * static_cast<float>(orders.size()));
    mOpenList->SetActive(true);
    bIsSortOpen = true;
}

void OrderButton::SortCloseList() {
    mOpenList->SetActive(false);
    bIsSortOpen = false;
}

void OrderButton::SetInvenSortNum(IData& entry) {
    // The comparison needs the old invenSortNum, so it comes before the assignment. With order 3
    // in use at 1, choosing 3 gives -1 and choosing it again gives 1; a different order starts at
    // 1.
    reverse = entry.iData() == invenSortNum ? -reverse : 1;
    invenSortNum = entry.iData();
    ApplyOrder();
    for (InventoryPopup* grid : Grids()) {
        // A hidden grid already has the new order from ApplyOrder and uses it when it next builds
        // its list.
        if (grid->isActiveAndEnabled()) grid->RefreshInventory();
    }
}

void OrderButton::ApplyOrder() {
    mListBtn->flipY = reverse < 0;
    mOrderName->SetKey(kFamilies.at(sortType)[invenSortNum]);
    for (InventoryPopup* grid : Grids()) {
        grid->invenSortType = invenSortNum;
        grid->invenReverse = reverse;
    }
    SortCloseList();
}

void OrderButton::ButtonPress() { SoundManager::instance().PlaySFX("Button"); }
