#pragma once

#include <deque>

#include "core/MonoSingleton.h"

class AchieveScrollItem;
class InventoryBox;
class ToolScrollItem;

/// Builds list rows and grid cells ahead of time. A pool hands out from its front, and makes a new row when empty.
class UIPoolManager : public Utils::MonoSingleton<UIPoolManager> {
public:
    template <class Row>
    using Pool = std::deque<engine::Ref<Row>>;

    void Awake() override;

    // Each replaces its pool with `nMax` new, hidden rows.
    void CreateInvenBoxPool(int nMax);
    void CreateToolScrollItemPool(int nMax);
    void CreateAchieveScrollItemPool(int nMax);

    // The row is shown, and stays below the manager until the caller moves it.
    InventoryBox& GetInvenBox();
    ToolScrollItem& GetToolScrollItem();

    void ReturnInvenBox(InventoryBox& mInvenBox);
    void ReturnToolScrollItem(ToolScrollItem& mToolScrollItem);

    Pool<InventoryBox> mInvenBoxPoolList;
    Pool<ToolScrollItem> mToolScrollItemPoolList;
    Pool<AchieveScrollItem> mAchieveScrollItemPoolList;
};
