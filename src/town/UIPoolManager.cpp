/*
 * Keeps hidden, ready-made UI rows as children of the manager. Awake fills the box and tool row
 * pools; a Get call takes a row from the front and shows it, and the matching Return call hides
 * it, moves it back under the manager and appends it.
 */
#include "town/UIPoolManager.h"

#include "collection/grid/InventoryBox.h"
#include "core/GUtil.h"
#include "town/diary/AchieveScrollItem.h"
#include "town/tools/ToolScrollItem.h"

namespace {

constexpr int kInvenBoxes = 350;
constexpr int kToolRows = 100;

// Destroys only the rows still in the pool; those handed out live on and can be returned later.
// Empty references are skipped.
template <class Row>
void Refill(UIPoolManager::Pool<Row>& pool, const char* prefab, engine::GameObject& home, int count) {
    for (Row* unused : std::exchange(pool, {})) {
        if (unused) unused->object().Destroy();
    }
    for (const engine::Ref<Row>& row : GUtil::NewPrefabGameObj<Row>(prefab, &home, count)) {
        row->SetActive(false);
        pool.push_back(row);
    }
}

/// Throws when the pool is empty, which it only is when its prefab is broken.
template <class Row>
Row& TakeFront(UIPoolManager::Pool<Row>& pool) {
    Row& row = *pool.at(0);
    pool.pop_front();
    row.SetActive(true);
    return row;
}

// A row must come back only once per Get: a second entry would let two callers hold the same row.
template <class Row>
void PutBack(UIPoolManager::Pool<Row>& pool, Row& row, engine::GameObject& home) {
    row.SetActive(false);
    GUtil::SetParent(&row.object(), &home);
    pool.emplace_back(&row);
}

}  // namespace

void UIPoolManager::Awake() {
    CreateInvenBoxPool(kInvenBoxes);
    CreateToolScrollItemPool(kToolRows);
    bLoad = true;
}

void UIPoolManager::CreateInvenBoxPool(int nMax) { Refill(mInvenBoxPoolList, "Prefabs/Box", object(), nMax); }

void UIPoolManager::CreateToolScrollItemPool(int nMax) {
    Refill(mToolScrollItemPoolList, "Prefabs/ToolScrollItem", object(), nMax);
    // Refill has just replaced the whole pool, so each row here is new and is set up once.
    for (ToolScrollItem* row : mToolScrollItemPoolList) row->CreateUIObj();
}

void UIPoolManager::CreateAchieveScrollItemPool(int nMax) {
    Refill(mAchieveScrollItemPoolList, "Prefabs/AchieveScrollItem", object(), nMax);
}

InventoryBox& UIPoolManager::GetInvenBox() {
    if (mInvenBoxPoolList.empty()) CreateInvenBoxPool(1);
    return TakeFront(mInvenBoxPoolList);
}

ToolScrollItem& UIPoolManager::GetToolScrollItem() {
    if (mToolScrollItemPoolList.empty()) CreateToolScrollItemPool(1);
    return TakeFront(mToolScrollItemPoolList);
}

void UIPoolManager::ReturnInvenBox(InventoryBox& mInvenBox) { PutBack(mInvenBoxPoolList, mInvenBox, object()); }

void UIPoolManager::ReturnToolScrollItem(ToolScrollItem& mToolScrollItem) {
    PutBack(mToolScrollItemPoolList, mToolScrollItem, object());
}
