#pragma once

#include "collection/grid/GridList.h"
#include "core/ui/UIPopup.h"
#include "core/ui/UIScrollViewRecycle.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"

/// The scrolling grid of every collection screen; its mode decides what it lists and what a tap does.
class InventoryPopup : public UIPopup {
public:
    void CreateUIObj() override;

    /// Opens the grid at its top: `xCount` columns, of which `yCount` rows show and `maxLine` rows exist.
    void ShowInventory(InventoryShowType invenType, int xCount, int yCount, int maxLine, int cellSize,
                       engine::Vec2 invenPos);
    /// Builds the list anew and redraws it, for whoever has changed what it shows.
    void RefreshInventory();
    InventoryShowType GetInventoryShowType() const { return eShowType; }
    /// Lets the picked monsters dissolve into the one that they feed.
    void ShowUpgradeEffect();

    int invenSortType = 0;  ///< An order of the mode's family.
    int invenReverse = 1;

private:
    void LayOut(int xCount, int yCount, int cellSize, engine::Vec2 invenPos);
    void GetSortInvenList();
    void RefreshItem() { InitNewItem(false); }
    void InitNewItem(bool reposition);
    void OnUpdateListViewInvenItem(int index, UIScrollViewRecycle::Node& item) const;
    engine::Routine UpgradeEffectRoutine();

    engine::Ref<engine::Widget> mFrame;
    engine::Ref<engine::Widget> mTrack;
    engine::Ref<engine::Panel> mPanel;
    engine::Ref<engine::Grid> mGrid;
    engine::Ref<UIScrollViewRecycle> mScrollView;
    InventoryShowType eShowType = InventoryShowType::Blank;
    GridList mSortInvenList;
    int tempBoxSize = 0;
    int invenBoxListCount = 0;
};
