/*
 * Checks a list that shows any number of items through a few rows which it binds again as it
 * scrolls. Make builds the list, sets the callback that notes newly bound indices in rebound,
 * gives the item count and runs a frame; Scroll empties rebound, moves the list and runs another.
 * Places then tells which item is shown where, so that tests can compare it with the cell each
 * item belongs in.
 */
#include <fmt/format.h>

#include <map>

#include "core/Placeholders.h"
#include "core/helpers/WidgetSetters.h"
#include "core/ui/UIScrollViewRecycle.h"
#include "support/Stage.h"

namespace {

using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kCell = 100;

class ScrollList : public Stage {
protected:
    /// A list of square cells in a square view of five.
    void Make(int count, const std::string& grid = R"(at="0 200"><Grid perLine="1" pivot="top")") {
        world.registry().Add<UIScrollViewRecycle, NewBehaviourScript>();
        Write("Row", R"(<Object name="Row"><NewBehaviourScript/></Object>)");
        // The grid text begins inside the opening tag of the Grid object and ends inside the tag
        // of its component, so a new layout must leave both the start and the closing slash to
        // this template.
        list = Build(fmt::format(R"(<Object name="List"><Panel size="500 500"/>
                <UIScrollViewRecycle itemPrefab="Row" movement="both"/><Object name="Grid" {}/></Object></Object>)",
                                 grid))
                   .GetComponent<UIScrollViewRecycle>();
        // The callback has to be in place before UpdateScrollView, which binds the first rows.
        list->InitializeScrollView<NewBehaviourScript>([this](int index, auto& row, bool isFirstUpdate) {
            EXPECT_TRUE(row.template As<NewBehaviourScript>());
            if (isFirstUpdate) rebound.push_back(index);
        });
        list->UpdateScrollView(count);
        world.Step();
    }

    void Scroll(Vec2 by) {
        rebound.clear();
        list->MoveRelative(by);
        world.Step();
    }

    /// Where each shown item lies in the list's own space.
    std::map<int, Vec2> Places() const {
        std::map<int, Vec2> places;
        for (const auto& row : list->GetListViewItemList()) {
            EXPECT_TRUE(row.gameObject->activeSelf());
            // A row's position is relative to the grid, so the grid's own offset is added; this is
            // enough because no layout here turns or scales the grid.
            places[row.index] = list->mainGrid->object().position + row.gameObject->position;
        }
        return places;
    }

    int RowsKept() const { return list->mainGrid->object().childCount(); }

    // Points at the list of the latest Make, which a test may call more than once.
    engine::Ref<UIScrollViewRecycle> list;
    std::vector<int> rebound;
};

TEST_F(ScrollList, KeepsAsManyRowsForTenThousandItemsAsForFifty) {
    Make(50);
    // Five rows of 100 fill the view of 500, and two more are kept for scrolling.
    EXPECT_EQ(RowsKept(), 7);
    EXPECT_THAT(rebound, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(GUtil::GetUIScrollViewAmount(list, false), 1);

    list->UpdateScrollView(10'000);
    // The two scales run opposite ways: a drag amount of 1 goes to the end, where
    // GetUIScrollViewAmount gives 0, while it gives 1 at the start.
    list->SetDragAmount(0, 1, true);
    EXPECT_EQ(RowsKept(), 7);
    EXPECT_EQ(Places().rbegin()->first, 9'999);
    EXPECT_EQ(GUtil::GetUIScrollViewAmount(list, false), 0);
}

TEST_F(ScrollList, ScrollingByALineRebindsOnlyTheLineThatWrapsRound) {
    Make(50);
    // Stops in the middle of a row, with items 2 to 8 bound. One line further needs 3 to 9, so
    // only the row of item 2 changes, to 9, and going back turns it into 2 again.
    Scroll({0, 250});
    Scroll({0, kCell});
    EXPECT_THAT(rebound, ElementsAre(9));
    Scroll({0, -kCell});
    EXPECT_THAT(rebound, ElementsAre(2));
}

TEST_F(ScrollList, EveryItemInViewIsShownInItsOwnCellAtEveryPosition) {
    const struct {
        const char* grid;
        // The centre of item 0, the step to the next item of a line, and the step to the next
        // line.
        Vec2 first, along, across;
    } layouts[] = {
        {R"(at="-150 200"><Grid perLine="4" pivot="top-left")", {-150, 200}, {kCell, 0}, {0, -kCell}},
        {R"(at="150 -200"><Grid perLine="4" pivot="bottom-right")", {150, -200}, {-kCell, 0}, {0, kCell}},
        {R"(at="-200 0"><Grid perLine="4" pivot="left" arrangement="vertical")", {-200, 150}, {0, -kCell}, {kCell, 0}},
        {R"(at="200 0"><Grid perLine="4" pivot="right" arrangement="vertical")", {200, -150}, {0, kCell}, {-kCell, 0}},
    };
    // Twenty full lines of four and one item over, so the last line is incomplete.
    constexpr int kCount = 81;
    for (const auto& [grid, first, along, across] : layouts) {
        Make(kCount, grid);
        // A step of 1/64 is exact in binary, so the loop ends on exactly 1 after 65 positions.
        for (float amount = 0; amount <= 1; amount += 1.0f / 64) {
            list->SetDragAmount(amount, amount, true);
            const auto places = Places();
            for (int index = 0; index < kCount; ++index) {
                // In the first layout item 6 is third in the second line: (-150, 200) + (200, 0) +
                // (0, -100) = (50, 100).
                const Vec2 cell = first + along * (index % 4) + across * (index / 4);
                // The cell is taken one unit smaller, so that one merely touching the edge of the
                // view need not be shown.
                if (engine::Rect::Around(cell, {kCell - 1, kCell - 1}).Intersection(list->area()).empty()) continue;
                ASSERT_TRUE(places.contains(index) && places.at(index) == cell) << grid << amount << " item " << index;
            }
        }
    }
}

TEST_F(ScrollList, AShrinkingListComesBackIntoViewAndAnEmptyOneShowsNothing) {
    Make(50);
    list->SetDragAmount(0, 1, true);
    // The list was scrolled to item 49, so without moving back all three remaining items would lie
    // out of view.
    list->UpdateScrollView(3);
    EXPECT_EQ(Places().size(), 3u);
    EXPECT_TRUE(list->area().Contains(Places().at(0)));

    rebound.clear();
    list->UpdateScrollView(0);
    EXPECT_THAT(rebound, IsEmpty());
    EXPECT_THAT(list->mainGrid->object().GetComponentsInChildren<NewBehaviourScript>(false), IsEmpty());
}

TEST_F(ScrollList, AResizedViewKeepsTheRowsThatStillFit) {
    Make(50);
    const auto first = list->GetListViewItemList().front().gameObject;
    for (const auto& [height, rows] : {std::pair{250, 5}, {800, 10}}) {
        // The centre is chosen so that the top edge stays at 250 for either height. A height of
        // 250 needs three rows and 800 needs eight, plus the two spare ones.
        GUtil::SetUIPanelRect(list->panel(), 0, 250 - height / 2, 500, height);
        world.Step();
        EXPECT_EQ(RowsKept(), rows);
        // The reference would be empty had the first row been destroyed and made anew.
        EXPECT_TRUE(first);
    }
}

}  // namespace
