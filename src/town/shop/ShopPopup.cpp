/*
 * Builds a fixed pool of shop cards once and refills it from the shop table whenever a tab is
 * chosen. MoveTab is the common path: it records the tab, restyles the tab buttons, fills the
 * shelf and resets the scroll view. MoveToGoods looks up a place with FindShelfPlace, goes through
 * MoveTab and then scrolls to the line. Filling and scrolling both find a card by line times
 * kCardsPerLine plus its place, so the order in which BuildLines stores the cards must not change.
 */
#include "town/shop/ShopPopup.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/IData.h"
#include "core/helpers/Prefabs.h"
#include "data/GExcelTableManager.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "town/shop/ShopItem.h"

namespace {

constexpr int kTabCount = 3;
constexpr int kLineCount = 10;
constexpr int kCardsPerLine = 3;
constexpr engine::Vec2 kCardCell{230, 200};

struct TabLook {
    const char* sprite;
    engine::Vec2 size;
    float fontSize;
    engine::Color color;
    engine::Color outline;
};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr TabLook kSelectedTab{"btn_shop_tap1", {220, 95}, 48, engine::Color::Bytes(103, 68, 2), kWhite};
constexpr TabLook kOtherTab{"btn_shop_tap2", {220, 82}, 38, kWhite, engine::Color::Bytes(4, 103, 85)};

}  // namespace

std::optional<ShelfPlace> FindShelfPlace(const TableData_Shop& shop, const TableData_Goods& goods,
                                         std::span<const int> itemIds) {
    std::optional<ShelfPlace> found;
    // The search ends with the first tab that has a match, so a low line on a later tab never
    // beats a high line on an earlier one.
    for (int tab = 0; tab < kTabCount && !found; ++tab) {
        // Tabs count from 0 but the table's lists from 1, so tab 0 reads list 1.
        const TableData_Shop::List* rows = shop.TryGetDataListById(tab + 1);
        if (!rows) continue;
        for (const TData_Shop* row : *rows) {
            const TData_Goods* sold = goods.TryGetData(row->GoodsID);
            if (!sold || std::ranges::find(itemIds, sold->ItemID) == itemIds.end()) continue;
            const ShelfPlace place{tab, row->DisplayLine - 1};
            if (!found || place.line < found->line) found = place;
        }
    }
    return found;
}

void ShopPopup::Declare(engine::Handlers<ShopPopup>& handlers) { handlers.Add("OnClickTab", &ShopPopup::OnClickTab); }

void ShopPopup::CreateUIObj() {
    if (!BeginSetUp()) return;
    Bind(mScrollView, "ShopBack/Scroll View");
    Bind(mGrid, "ShopBack/Scroll View/Grid");
    mSelectedTab = &object().AddComponent<IData>();
    BuildLines();
}

void ShopPopup::BuildLines() {
    for (int line = 0; line < kLineCount; ++line) {
        engine::GameObject& holder = mGrid->object().AddChild(fmt::format("LineObj ({})", line));
        auto& grid = holder.AddComponent<engine::Grid>();
        grid.cellWidth = kCardCell.x;
        grid.cellHeight = kCardCell.y;
        grid.maxPerLine = kCardsPerLine;
        grid.pivot = engine::Pivot::Center;
        mLineList.emplace_back(&grid);
        for (const auto& card : GUtil::NewPrefabGameObj<ShopItem>("Prefabs/ShopItem", &holder, kCardsPerLine)) {
            mShopItemList.push_back(card);
        }
    }
    mGrid->Reposition();
}

void ShopPopup::ShowPopup() {
    UIPopup::ShowPopup();
    MoveTab(0);
}

void ShopPopup::MoveTab(int n) {
    mSelectedTab->_iData = n;
    DrawTabs(n);
    FillShelf(n);
    mScrollView->ResetPosition();
}

void ShopPopup::MoveToGoods(std::span<const int> itemIds) {
    const std::optional<ShelfPlace> place = FindShelfPlace(Tables().mShopTable, Tables().mGoodsTable, itemIds);
    if (!place) return;
    // The tab must be turned first: it activates the cards that ScrollToLine measures, and it
    // resets the scroll position, which would undo an earlier scroll.
    MoveTab(place->tab);
    ScrollToLine(place->line);
}

// Finds the highest top edge among the line's active cards, moves the content by the gap between
// that edge and the view's padded top, then pulls it back within bounds. Near the end of the shelf
// the line may therefore stop below the top.
void ShopPopup::ScrollToLine(int line) {
    // The top of the line's cards, in the scroll view's own space, where its view and content are measured.
    const engine::Transform toView = mScrollView->object().worldTransform().Inverse();
    std::optional<float> top;
    for (int place = 0; place < kCardsPerLine; ++place) {
        const ShopItem& card = *mShopItemList.at(line * kCardsPerLine + place);
        const auto* collider = card.object().GetComponent<engine::Collider>();
        if (!card.object().activeSelf() || !collider) continue;
        const float cardTop = (toView * card.object().worldTransform()).Bounds(collider->area()).max.y;
        // The first card's own top seeds the maximum, so tops below zero are compared correctly;
        // starting from 0 would hide them.
        top = std::max(top.value_or(cardTop), cardTop);
    }
    // A line with no active card has nothing to measure, and the view stays where MoveTab left it.
    if (!top) return;
    // The line goes to the top with the room the view keeps above its first line, as far as the content reaches.
    mScrollView->MoveRelative({0, mScrollView->area().max.y - *top - mScrollView->padding().y});
    mScrollView->RestrictWithinBounds();
}

void ShopPopup::OnClickTab(const IData& tab) { MoveTab(tab.iData()); }

void ShopPopup::DrawTabs(int selected) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        const TabLook& look = tab == selected ? kSelectedTab : kOtherTab;
        const std::string path = fmt::format("ShopBack/Tab/Tab ({})", tab);
        const auto sprite = Child<engine::Sprite>(path);
        sprite->SetSprite(look.sprite);
        sprite->SetSize(look.size);
        const auto label = Child<engine::Label>(path + "/Label");
        label->style.fontSize = look.fontSize;
        label->color = look.color;
        label->look.outline.color = look.outline;
    }
}

void ShopPopup::FillShelf(int tab) {
    // Rows only switch on the cards they name, so all are hidden first; otherwise cards of the
    // former tab would remain in places the new tab leaves empty.
    for (ShopItem* card : mShopItemList) card->SetActive(false);
    const TableData_Shop::List* rows = Tables().mShopTable.TryGetDataListById(tab + 1);
    if (!rows) return;
    for (const TData_Shop* row : *rows) {
        const int line = row->DisplayLine - 1;
        ShopItem& card = *mShopItemList.at(line * kCardsPerLine + row->SortOrder - 1);
        card.SetItem(row->GoodsID, row->DisplayType);
        card.SetActive(true);
        // A big card is centred in its line; small ones keep their places.
        mLineList.at(line)->hideInactive = row->DisplayType == ShopItem::kBigCard;
    }
    // The layout waits until every row is placed, since it depends on which cards are active and
    // on each line's hideInactive.
    for (engine::Grid* line : mLineList) line->Reposition();
}

void ShopPopup::RefreshUI() {
    for (ShopItem* card : mShopItemList) card->RefreshUI();
}
