/*
 * Shows a long list with just enough row objects to fill the view, plus some spare lines. Update
 * notices that the view has moved and works out how many rows are needed; the scroll position,
 * from 0 to 1, then gives the first item to show. Rows are made or destroyed to fit, lines that
 * already hold the right items are moved, and the callback fills the rest. Nothing appears until
 * Initialize has been called and a count has been given.
 */
#include "core/ui/UIScrollViewRecycle.h"

#include <cmath>

#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"

using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kNoTravel = 0.001f;

float AmountAlong(float contentMin, float contentMax, float viewMin, float viewMax) {
    const float size = contentMax - contentMin;
    if (size <= 0) return 1;
    const float half = std::floor(std::nearbyint(viewMax - viewMin) / 2);
    const float centre = (viewMin + viewMax) / 2;
    // Content that is smaller than the view is measured by the room round it instead.
    const float sign = 2 * half < size ? 1 : -1;
    const float before = engine::Clamp01(sign * (centre - half - contentMin) / size);
    const float after = engine::Clamp01(sign * (contentMax - centre - half) / size);
    return before + after > kNoTravel ? before / (before + after) : 1;
}

/// The position of the element that comes `turn`th in a walk through `count` of them.
int InTurn(int turn, int count, bool backward) { return backward ? count - 1 - turn : turn; }

}  // namespace

Vec2 ScrollAmount(const Rect& content, const Rect& view) {
    return {AmountAlong(content.min.x, content.max.x, view.min.x, view.max.x),
            AmountAlong(content.min.y, content.max.y, view.min.y, view.max.y)};
}

void UIScrollViewRecycle::Load(const engine::Attributes& attributes) {
    ScrollView::Load(attributes);
    mainGrid = object().GetComponentInChildren<engine::Grid>();
    attributes.Read("mainGrid", mainGrid);
    attributes.Read("itemPrefab", itemPrefab);
    attributes.Read("addScrollItemCount", addScrollItemCount);
}

void UIScrollViewRecycle::Initialize(OnUpdateScollItemDelegate onItemUpdate) {
    scrollUpdateCallback = std::move(onItemUpdate);
    // With no items FillRows sets existing rows to index -1, so the rows shown after the next
    // count are all passed to the callback as changed.
    mItemCount = 0;
    mInitialized = true;
    UpdateScrollView();
}

void UIScrollViewRecycle::UpdateScrollView(int count) {
    // The new count is stored first, because bounds() is worked out from it. During a drag the
    // view is left where the player holds it.
    if (std::exchange(mItemCount, count) != count && !isDragging()) RestrictWithinBounds();
    UpdateScrollView();
}

void UIScrollViewRecycle::UpdateScrollView() {
    UpdateScrollPosition();
    UpdateScrollItems();
}

void UIScrollViewRecycle::SetDragAmount(float x, float y, bool updateScrollbars) {
    ScrollView::SetDragAmount(x, y, updateScrollbars);
    // Refreshes the rows at once instead of at the next Update.
    UpdateScrollView();
}

std::vector<UIScrollViewRecycle::Node> UIScrollViewRecycle::GetListViewItemList() const {
    std::vector<Node> shown;
    for (const auto& line : objectArray) {
        // An index of -1 marks a hidden row. When the window runs backward, the list comes out
        // with the highest index first.
        std::ranges::copy_if(line, std::back_inserter(shown), [](const Node& node) { return node.index >= 0; });
    }
    return shown;
}

// Scrolling moves the clip rectangle, so that one test covers a drag, a glide and a resized view.
void UIScrollViewRecycle::Update() {
    ScrollView::Update();
    const bool viewChanged = std::exchange(prevPanelClipRegion, area()) != area();
    // The exchange stands first so that the flag is cleared even when the view has changed too.
    if (!std::exchange(needNextFrameUpdate, false) && !viewChanged) return;
    UpdateShowCount();
    UpdateScrollView();
}

Vec2 UIScrollViewRecycle::StartingPosition() {
    // UpdateScrollItems moves the grid, so its original position is remembered at the first call,
    // before any move. All later positions are measured from it.
    if (!startingPosition) startingPosition = mainGrid->object().position;
    return *startingPosition;
}

Rect UIScrollViewRecycle::bounds() {
    if (!mainGrid) return ScrollView::bounds();
    const Rect content = RebuildBounds();
    return {content.min - padding(), content.max + padding()};
}

/// Round all the items, although only a few lines of them exist.
Rect UIScrollViewRecycle::RebuildBounds() {
    const int perLine = mainGrid->maxPerLine;
    // A last line that is not full still counts: 10 items at 3 per line take 4 lines. Without a
    // limit per line, all items form one line.
    const Vec2 cells = perLine > 0 ? Vec2(perLine, std::ceil(float(mItemCount) / perLine)) : Vec2(mItemCount, 1);
    const Vec2 cell{mainGrid->cellWidth, mainGrid->cellHeight};
    const Vec2 size = (linesAreRows() ? cells : Vec2{cells.y, cells.x}) * cell;
    const Vec2 growth = Vec2{0.5f, 0.5f} - engine::PivotFraction(mainGrid->pivot);
    // The grid's position is the centre of the first cell, so the centre of the whole lies half of
    // the remaining size away. With a top left pivot, cells of 100 by 50 and a size of 300 by 200,
    // it is moved by (100, -75).
    return Rect::Around(StartingPosition() + (size - cell) * growth, size);
}

void UIScrollViewRecycle::UpdateShowCount() {
    if (!mainGrid) return;
    // A view of 430 with cells of 100 needs 5 lines; 2 spare ones make it 7.
    const auto linesFor = [this](float view, float cell) { return int(std::ceil(view / cell)) + addScrollItemCount; };
    const int perLine = std::max(mainGrid->maxPerLine, 0);
    const Vec2 view = panel() ? panel()->clipSize : Vec2{};
    showCountHorizontal = linesAreRows() ? perLine : linesFor(view.x, mainGrid->cellWidth);
    showCountVertical = linesAreRows() ? linesFor(view.y, mainGrid->cellHeight) : perLine;
}

void UIScrollViewRecycle::UpdateScrollPosition() {
    if (!panel()) return;
    // Measured on the bare items, without the padding that bounds() adds. An axis on which the
    // view does not move keeps its former amount.
    const Vec2 amount = ScrollAmount(mainGrid ? RebuildBounds() : bounds(), area());
    if (movesHorizontally()) mScrollPosition.x = amount.x;
    if (movesVertically()) mScrollPosition.y = amount.y;
}

void UIScrollViewRecycle::UpdateScrollItems() {
    if (!mInitialized || !panel() || itemPrefab.empty() || !mainGrid) return;
    const Window window = PlaceWindow();
    const bool reshaped = Reshape();
    // ReuseLines stands first because it must run even when rows came or went. It also relies on
    // Reshape having made all lines equally long.
    if (ReuseLines(window) || reshaped) {
        for (const auto& line : objectArray) {
            // Brings the objects under the grid into the order of objectArray before they are laid
            // out.
            for (const Node& node : line) node.gameObject->SetAsLastSibling();
        }
    }
    // FillRows switches rows on and off only after the layout, so rows that are still inactive
    // must keep their cells.
    mainGrid->hideInactive = false;
    mainGrid->object().position = window.gridPosition;
    mainGrid->Reposition();
    FillRows(window);
}

UIScrollViewRecycle::Window UIScrollViewRecycle::PlaceWindow() {
    const Vec2 pivot = engine::PivotFraction(mainGrid->pivot);
    const bool rows = linesAreRows();
    // 0 when the items start at the left or bottom, 1 at the right or top.
    const float side = rows ? pivot.y : pivot.x;
    const int perLine = mainGrid->maxPerLine;
    // A grid that grows from its centre, or has no limit per line, has no end to count lines from.
    // It stays in place and starts at item 0.
    if (side == 0.5f || perLine <= 0) return {0, StartingPosition(), false};

    const float progress = std::abs(side - (rows ? mScrollPosition.y : mScrollPosition.x));
    const int linesKept = rows ? showCountVertical : showCountHorizontal;
    const int travel = addScrollItemCount + mItemCount / perLine - linesKept;
    // Half of the spare lines go before the view. With 100 items at 2 per line, 10 lines kept and
    // 2 spare, travel is 42: halfway down, 20 lines are skipped and item 40 comes first. At the
    // very start the result is -1, a line that FillRows hides.
    const int lines = std::ceil(progress * travel - addScrollItemCount * 0.5f);
    const Vec2 lineStep = (rows ? Vec2{0, mainGrid->cellHeight} : Vec2{mainGrid->cellWidth, 0}) * (1 - 2 * side);
    // The grid moves on by the lines skipped, so the rows stay under the view. Items that start at
    // the bottom or right run backward, with the first one in the last place.
    return {lines * perLine, StartingPosition() + lineStep * lines, side == (rows ? 0 : 1)};
}

/// Makes and destroys rows until they fit the view; gives whether any came or went.
bool UIScrollViewRecycle::Reshape() {
    bool changed = false;
    // Surplus lines are kept for now: the loop gives them length 0 and so destroys their objects,
    // before the second resize drops them.
    objectArray.resize(std::max<int>(objectArray.size(), showCountVertical));
    for (int number = 0; auto& line : objectArray) {
        const int length = number++ < showCountVertical ? showCountHorizontal : 0;
        changed |= std::ssize(line) != length;
        for (; std::ssize(line) > length; line.pop_back()) line.back().gameObject->DestroyImmediate();
        while (std::ssize(line) < length) {
            const engine::Ref<engine::GameObject> row = world().Instantiate(itemPrefab, &mainGrid->object());
            row->scale = {1, 1};
            row->rotation = 0;
            line.push_back({row, componentType(*row)});
        }
    }
    objectArray.resize(showCountVertical);
    return changed;
}

/// Moves each line that already shows the right items to its new place; gives whether any moved.
bool UIScrollViewRecycle::ReuseLines(const Window& window) {
    // With no rows in a line, front() and back() below would have nothing to refer to.
    if (showCountHorizontal == 0) return false;
    bool moved = false;
    for (int turn = 0; turn < showCountVertical; ++turn) {
        const int wanted = window.firstIndex + turn * showCountHorizontal;
        const auto startsRight = [&](const std::vector<Node>& line) {
            return (window.backward ? line.back() : line.front()).index == wanted;
        };
        auto& line = objectArray[InTurn(turn, showCountVertical, window.backward)];
        // Hidden rows all carry -1, so with one item per line a negative index could match one of
        // them by chance.
        if (wanted < 0 || startsRight(line)) continue;
        if (const auto holder = std::ranges::find_if(objectArray, startsRight); holder != objectArray.end()) {
            // If lines starting at 4, 6 and 8 have to start at 6, 8 and 10, two swaps give 6, 8,
            // 4. Only the last is then refilled.
            std::swap(line, *holder);
            moved = true;
        }
    }
    return moved;
}

void UIScrollViewRecycle::FillRows(const Window& window) {
    const int count = showCountVertical * showCountHorizontal;
    for (int turn = 0; turn < count; ++turn) {
        const int place = InTurn(turn, count, window.backward);
        // With no rows across, the count is 0 and this division is not reached.
        Node& node = objectArray[place / showCountHorizontal][place % showCountHorizontal];
        const int index = window.firstIndex + turn;
        const bool shown = index >= 0 && index < mItemCount;
        const int oldIndex = std::exchange(node.index, shown ? index : -1);
        node.gameObject->SetActive(shown);
        // The callback runs for every shown row at each refresh; its last argument tells whether
        // the row now stands for another item.
        if (shown && scrollUpdateCallback) scrollUpdateCallback(index, node, index != oldIndex);
    }
}
