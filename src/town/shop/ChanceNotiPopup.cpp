/*
 * Builds a scrollable list of chances from a table, one prefab per row. The rows are created at
 * the first showing and kept; each showing then sets their names again, so a change of language is
 * picked up, and returns the list to its start.
 */
#include "town/shop/ChanceNotiPopup.h"

#include "core/helpers/Prefabs.h"
#include "data/GExcelTableManager.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

void ChanceNotiItem::SetItem(const TData_ChanceNoti& row) {
    // The keys are kept, not the translated names, so that Refresh can look them up again later.
    mBoxKey = row.ItemBoxName;
    mItemKey = row.ItemName;
    Child<engine::Label>("Chance")->SetText(row.NotifyChance);
}

void ChanceNotiItem::Refresh() {
    Child<engine::Label>("Box")->SetKey(mBoxKey);
    Child<engine::Label>("Item")->SetKey(mItemKey);
}

void ChanceNotiPopup::ShowPopup() {
    if (mRows.empty()) BuildRows();
    Refresh();
    UIPopup::ShowPopup();
    Child<engine::ScrollView>("Popup/Scroll View")->ResetPosition();
}

void ChanceNotiPopup::BuildRows() {
    const auto grid = Child<engine::Grid>("Popup/Scroll View/Grid");
    // The first named box flips this to true: rows of boxes A, A, B come out shaded, shaded,
    // plain. Rows of one box must be adjacent in the table to form one block.
    bool shaded = false;
    std::string_view box;
    for (const TData_ChanceNoti& row : Tables().mChanceNotiTable.arrayData) {
        const engine::Ref<ChanceNotiItem> item =
            GUtil::NewPrefabGameObj<ChanceNotiItem>("Prefabs/ChanceNotiItem", &grid->object());
        item->SetItem(row);
        // Every other box is shaded, so that its lines read as one block.
        if (std::exchange(box, row.ItemBoxName) != row.ItemBoxName) shaded = !shaded;
        item->Child("Shade")->SetActive(shaded);
        mRows.push_back(item);
    }
    grid->Reposition();
}

void ChanceNotiPopup::Refresh() {
    for (ChanceNotiItem* row : mRows) row->Refresh();
}
