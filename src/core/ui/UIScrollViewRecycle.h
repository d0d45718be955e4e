#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"

/// A scrolling list that shows any number of items with only as many rows as fill the view and a margin.
///
/// Attributes, besides a scroll view's: itemPrefab (a resource path), mainGrid (a child's path; by default the first
/// grid below), addScrollItemCount.
class UIScrollViewRecycle : public engine::ScrollView {
public:
    /// One kept row.
    struct Node {
        engine::Ref<engine::GameObject> gameObject;
        engine::Ref<engine::Component> component;
        /// The item that the row shows; -1 for none.
        int index = -1;

        template <class Row>
        engine::Ref<Row> As() const {
            return dynamic_cast<Row*>(component.get());
        }
    };
    /// Fills a row with item `index`; `isFirstUpdate` when it showed another item before.
    using OnUpdateScollItemDelegate = std::function<void(int index, Node& item, bool isFirstUpdate)>;

    std::string itemPrefab;
    engine::Ref<engine::Grid> mainGrid;
    /// Lines kept beyond those that fit the view.
    int addScrollItemCount = 2;

    /// Starts with no items; each row's `component` is its `Row`.
    template <class Row>
    void InitializeScrollView(OnUpdateScollItemDelegate onItemUpdate) {
        componentType = [](const engine::GameObject& row) -> engine::Component* { return row.GetComponent<Row>(); };
        Initialize(std::move(onItemUpdate));
    }
    /// Fills the rows anew, for a list that now has `count` items.
    void UpdateScrollView(int count);
    void UpdateScrollView();
    /// The rows that show an item.
    std::vector<Node> GetListViewItemList() const;

    int itemCount() const { return mItemCount; }
    bool initialized() const { return mInitialized; }
    /// From (0, 0) with the content's bottom left in view to (1, 1) with its top right.
    engine::Vec2 scrollPosition() const { return mScrollPosition; }

    engine::Rect bounds() override;
    void SetDragAmount(float x, float y, bool updateScrollbars) override;
    void Load(const engine::Attributes& attributes) override;
    void OnEnable() override { needNextFrameUpdate = true; }
    void Update() override;

private:
    /// Which items the kept rows show, and where the grid must be for that.
    struct Window {
        int firstIndex = 0;
        engine::Vec2 gridPosition;
        bool backward = false;
    };

    void Initialize(OnUpdateScollItemDelegate onItemUpdate);
    bool linesAreRows() const { return mainGrid->arrangement == engine::Grid::Arrangement::Horizontal; }
    engine::Vec2 StartingPosition();
    engine::Rect RebuildBounds();
    void UpdateShowCount();
    void UpdateScrollPosition();
    void UpdateScrollItems();
    Window PlaceWindow();
    bool Reshape();
    bool ReuseLines(const Window& window);
    void FillRows(const Window& window);

    engine::Component* (*componentType)(const engine::GameObject&) = nullptr;
    OnUpdateScollItemDelegate scrollUpdateCallback;
    std::optional<engine::Vec2> startingPosition;
    /// `showCountVertical` lines of `showCountHorizontal` rows, in the order of the grid's children.
    std::vector<std::vector<Node>> objectArray;
    int showCountHorizontal = 0;
    int showCountVertical = 0;
    bool needNextFrameUpdate = false;
    engine::Rect prevPanelClipRegion;
    engine::Vec2 mScrollPosition;
    int mItemCount = 0;
    bool mInitialized = false;
};

/// How far a view has come along its content on each axis, from 0 at the left or bottom to 1 at the right or top.
engine::Vec2 ScrollAmount(const engine::Rect& content, const engine::Rect& view);
