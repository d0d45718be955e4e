/*
 * Lays out and fills the scrolling grid that the collection screens share. ShowInventory fixes the
 * mode and the geometry and builds the list; the recycler then calls OnUpdateListViewInvenItem for
 * its cells, which CellAt resolves against the stored list. RefreshInventory repeats only the
 * building and the redraw, without resetting the scroll position. While UpgradeManager has
 * bIsUpgrade set, cells keep their old look and InitNewItem leaves scrolling off.
 */
#include "collection/grid/InventoryPopup.h"

#include <fmt/format.h>

#include "collection/CollectionHost.h"
#include "collection/grid/InventoryBox.h"
#include "collection/growth/UpgradeManager.h"

using namespace engine;

namespace {

constexpr int kCellGap = 15;
/// From the top of the view down to the middle of the first row.
constexpr float kFirstRowDrop = 100;
constexpr Vec2 kFrameMargin{44, 20};
constexpr float kTrackMargin = 40;
constexpr float kFrameEffectDelay = 0.8f;

}  // namespace

void InventoryPopup::CreateUIObj() {
    // ShowInventory and RefreshInventory call this each time, so the binding below depends on this
    // check to be skipped once it is done.
    if (!BeginSetUp()) return;
    Bind(mFrame, "Frame");
    Bind(mTrack, "Frame/Track");
    Bind(mPanel, "Scroll View");
    Bind(mScrollView, "Scroll View");
    Bind(mGrid, "Scroll View/Grid");
    mScrollView->InitializeScrollView<InventoryBox>(
        [this](int index, UIScrollViewRecycle::Node& item, bool) { OnUpdateListViewInvenItem(index, item); });
}

void InventoryPopup::ShowInventory(InventoryShowType invenType, int xCount, int yCount, int maxLine, int cellSize,
                                   Vec2 invenPos) {
    CreateUIObj();
    eShowType = invenType;
    // The least number of cells, blanks included: 5 columns of 10 lines make 50.
    invenBoxListCount = xCount * maxLine;
    // The grid steps by the full cellSize while the box is 15 smaller, which leaves the gap
    // between neighbours.
    tempBoxSize = cellSize - kCellGap;
    LayOut(xCount, yCount, cellSize, invenPos);
    // LayOut has to come first, since it sets the grid position that is passed on here.
    CollectionHost::current().SetMonsteLevelUpEffectPosition(mGrid->object().position);

    // The list has to be ready before InitNewItem, which counts its entries and whose cells read
    // from it.
    GetSortInvenList();
    ShowPopup();
    InitNewItem(true);
}

void InventoryPopup::LayOut(int xCount, int yCount, int cellSize, Vec2 invenPos) {
    const auto cell = static_cast<float>(cellSize);
    const Vec2 view = Vec2{static_cast<float>(xCount), static_cast<float>(yCount)} * cell;
    mFrame->object().position = invenPos;
    mFrame->SetSize(view + kFrameMargin);
    mTrack->SetHeight(view.y - kTrackMargin);

    mPanel->object().position = invenPos;
    mPanel->clipSize = view;
    mPanel->clipOffset = {};
    mGrid->cellWidth = mGrid->cellHeight = cell;
    mGrid->maxPerLine = xCount;
    // The row is measured from the middle of the view: a view 400 high puts it at 400 / 2 - 100 =
    // 100.
    mGrid->object().position = {0, view.y / 2 - kFirstRowDrop};
}

void InventoryPopup::RefreshInventory() {
    CreateUIObj();
    GetSortInvenList();
    RefreshItem();
}

void InventoryPopup::GetSortInvenList() {
    mSortInvenList = BuildGridList(eShowType, invenSortType, invenReverse);
    if (const auto& count = mSortInvenList.titleCount) {
        CollectionHost::current().SetInvenCount(count->held, count->capacity);
    }
}

void InventoryPopup::InitNewItem(bool reposition) {
    // A full collection behind the take-out cell needs one row more than the screen asked for.
    const int columns = mGrid->maxPerLine;
    const int entries = mSortInvenList.startIndex + static_cast<int>(mSortInvenList.indexes.size());
    // Rounds the entries up to whole rows. With 5 columns, 50 monsters and the take-out cell make
    // 51, and (51 + 4) / 5 * 5 gives 55 cells; a screen that asked for 60 keeps its 60. The column
    // count must be above 0.
    mScrollView->UpdateScrollView(std::max(invenBoxListCount, (entries + columns - 1) / columns * columns));
    // This also turns scrolling back on after ShowUpgradeEffect, at the first refresh once
    // bIsUpgrade is cleared.
    mScrollView->SetEnabled(!UpgradeManager::instance().bIsUpgrade);
    if (reposition) mScrollView->ResetPosition();
}

void InventoryPopup::OnUpdateListViewInvenItem(int index, UIScrollViewRecycle::Node& item) const {
    // The fed monsters have already left the list that the cells point into.
    if (UpgradeManager::instance().bIsUpgrade) return;
    const GridCell cell = CellAt(mSortInvenList, eShowType, index);
    item.gameObject->name = fmt::format("Cell ({})", index);
    item.As<InventoryBox>()->SetBox(cell.kind, cell.index, tempBoxSize, cell.locked);
}

void InventoryPopup::ShowUpgradeEffect() {
    // Cells are not redrawn until the upgrade is over, so none may be recycled meanwhile.
    mScrollView->SetEnabled(false);
    CollectionHost::current().ShowMonsterLevelUpEffect(true);
    StartRoutine(UpgradeEffectRoutine());
}

Routine InventoryPopup::UpgradeEffectRoutine() {
    for (InventoryBox* box : object().GetComponentsInChildren<InventoryBox>(false)) {
        if (box->mInvenType == InventoryShowType::LevelUp && box->IsEnableOutBox()) box->ShowEffect();
    }
    // The frame effect sets in while the light of the cells is still rising, as that takes about a
    // second.
    co_await Seconds(kFrameEffectDelay);
    CollectionHost::current().ShowUpgradeFrameEffect(UpgradeType::LevelUp);
}
