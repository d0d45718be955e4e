/*
 * Plays the grids that list monsters, eggs and materials, in the modes that show, sell, hatch,
 * upgrade or pick. A test fills the collection before it opens a grid through the hub, lets it
 * settle, and then taps cells by number. The picks live in managers and lists outside the cells,
 * so tests compare those with the marks on the cells. Cell numbers are places in the grid, whereas
 * invenId is the index in the collection; the two can differ through sorting or scrolling.
 */
#include <ranges>

#include "collection/CollectionScreens.h"
#include "collection/grid/CellLook.h"
#include "collection/grid/InventoryBox.h"
#include "collection/grid/InventoryPopup.h"
#include "collection/grid/SellManager.h"
#include "collection/growth/UpgradeManager.h"
#include "collection/hatch/HatchManager.h"
#include "data/DesignerConfig.h"

using testing::ElementsAre;
using testing::IsEmpty;
using enum InventoryShowType;

namespace {

class GridTest : public CollectionScreens {
protected:
    // Goes through Find, so a cell that is scrolled out of sight throws and yields no stale box.
    InventoryBox& Cell(int number) {
        return *Find("Cell (" + std::to_string(number) + ")").GetComponent<InventoryBox>();
    }
    static std::vector<int>& queue() { return HatchManager::instance().invenHatchList; }
    static void OwnEggs(int count) {
        for (int i = 0; i < count; ++i) user().AddEgg(kEgg);
    }
    // 0 is the start of the list and 1 its end. The extra frame lets the cells take up their new
    // content before a test reads them.
    void ScrollTo(float amount) {
        hub().MainGrid().object().GetComponentInChildren<UIScrollViewRecycle>()->SetDragAmount(0, amount, true);
        game.Step();
    }
};

TEST_F(GridTest, SlotsPastTheCapacityAreLockedOnlyWhereMoreCanBeBought) {
    OwnMonsters(5);
    // With five monsters and room for eight, cells 0 to 4 hold monsters, 5 to 7 are blank and 8 is
    // the first locked one. In the growth list the same cell 8 is not locked.
    user().mUserData.MonsterInvenCount = 8;
    hub().ShowUpgradeRoomPopup();
    Settle();
    EXPECT_FALSE(Cell(8).bInvenLock);

    hub().ShowMonsterInven(false);
    Settle();
    EXPECT_EQ(Cell(4).mInvenType, Monster);
    EXPECT_EQ(Cell(5).mInvenType, Blank);
    EXPECT_FALSE(Cell(7).bInvenLock);
    EXPECT_TRUE(Cell(8).bInvenLock);
    TapCells({8});
    EXPECT_TRUE(game.IsVisible('"' + ConstUtil::GetShopItemName(36) + '"'));
}

TEST_F(GridTest, MarksDependOnTheMode) {
    OwnMonsters(3, kSprout, MaxLevel::MonsterMaxLevel);
    // Monster 0 is in the first team through OwnMonsters, monster 1 now in the third, and monster
    // 2 goes for a walk.
    team(2)[0] = 1;
    user().mWalkInvenList = {{2, RegionType::House}};
    struct Case {
        InventoryShowType kind;
        int index;
        std::string state;
        bool growth, hpBar, ruledOut;
    };
    const std::string inTeam = "UI_Public_Organizing";
    const std::string walking = "UI_Public_Walking";
    // The Team mode rules out monster 0 but not monster 1, since membership in another team is no
    // obstacle there. The Walk mode does rule out monster 1: for a walk, membership in the third
    // team counts too.
    for (const Case& c : std::vector<Case>{{Monster, 1, inTeam, false, true, false},
                                           {Monster, 2, walking, false, true, false},
                                           {Upgrade, 0, inTeam, true, false, false},
                                           {ItemLevelUp, 2, "", false, true, false},
                                           {Team, 0, inTeam, false, true, true},
                                           {Team, 1, "", false, true, false},
                                           {Team, 2, walking, false, true, true},
                                           {Walk, 1, inTeam, false, true, true}}) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.kind) << ", monster " << c.index);
        const CellLook look = DescribeCell(c.kind, c.index);
        EXPECT_EQ(look.state ? look.state->key : "", c.state);
        EXPECT_EQ(look.growth.has_value(), c.growth);
        EXPECT_EQ(look.face->hpShare.has_value(), c.hpBar);
        EXPECT_EQ(look.bEquip || look.bWalk, c.ruledOut);
    }
}

TEST_F(GridTest, ACellsTwoTagsKeepOffEachOtherAndOffTheRowAbove) {
    // In the growth list every monster at the top level can evolve; with all of them in teams, each cell has two tags.
    constexpr int kCount = 12;
    OwnMonsters(kCount, kSprout, MaxLevel::MonsterMaxLevel);
    // Five to a team: index 11 goes to team 2, slot 1.
    for (int index = 0; index < kCount; ++index) team(index / 5)[index % 5] = index;
    hub().ShowUpgradeRoomPopup();
    Settle();

    // Gives a part's rectangle in world units, so that tags and cells with different parents can
    // be compared. The default path "." is the object itself.
    const auto extent = [](engine::GameObject& object, std::string_view part = ".") {
        engine::GameObject& shown = *object.Find(part);
        EXPECT_TRUE(shown.activeInHierarchy()) << part;
        const engine::Rect own = shown.GetComponent<engine::Sprite>()->rect();
        const engine::Transform to = shown.worldTransform();
        return engine::Rect{to * own.min, to * own.max};
    };
    int belowAnother = 0;
    for (int number = 0; number < kCount; ++number) {
        SCOPED_TRACE(testing::Message() << "cell " << number);
        engine::GameObject& cell = Cell(number).object();
        const engine::Rect box = extent(cell);
        const engine::Rect state = extent(cell, "Tags/StateLabel");
        const engine::Rect growth = extent(cell, "Tags/EvolutionLabel");
        // The growth tag lies below the state tag; one unit of overlap is allowed.
        EXPECT_LE(growth.max.y, state.min.y + 1) << "the tags overlap";
        EXPECT_GT(growth.min.y, box.min.y) << "a tag leaves the cell";
        EXPECT_LT(state.min.y, box.max.y) << "the upper tag floats above the cell";
        for (int upper = 0; upper < number; ++upper) {
            const engine::Rect over = extent(Cell(upper).object());
            // Leaves out cells of other columns, whose centres differ by more than a unit, and
            // cells that do not lie wholly above this one.
            if (std::abs(over.center().x - box.center().x) > 1 || over.min.y <= box.max.y) continue;
            ++belowAnother;
            EXPECT_LT(state.max.y, over.min.y) << "the upper tag reaches into cell " << upper;
        }
    }
    // Without this count, a grid of one row would pass without a single comparison.
    EXPECT_GT(belowAnother, 0) << "no cell lies under another";
}

TEST_F(GridTest, EggPicksStopAtTheFreeSlotsAndAtFive) {
    OwnEggs(7);
    // The one monster already owned leaves two of three slots free, so the third egg is refused
    // and the queue stays at 0, 1.
    user().mUserData.MonsterInvenCount = 3;
    hub().ShowEggInven(false);
    Settle();
    EXPECT_FALSE(game.IsVisible("Button_No"));
    TapYes();
    ExpectMessage("UI_SelectEgg_Tip");
    TapCells({0, 1, 2});
    ExpectMessage("UI_Inventory_Max_Tip_01");
    EXPECT_THAT(queue(), ElementsAre(0, 1));

    user().mUserData.MonsterInvenCount = 11;
    // Ten slots are free now, so the limit of five decides: 2, 3 and 4 fill the queue, 5 is
    // refused, 1 is taken out again and 6 gets its place.
    TapCells({2, 3, 4, 5, 1, 6});
    EXPECT_THAT(queue(), ElementsAre(0, 2, 3, 4, 6));

    // Hatching is refused without a team, even though eggs are picked.
    team().fill(kEmptySlot);
    TapYes();
    ExpectMessage("UI_Error_NotTeam");
    TapNo();
    EXPECT_THAT(queue(), IsEmpty());
    EXPECT_FALSE(Cell(0).IsEnableOutBox());
}

// Opened for a single slot, the grid holds one pick: another egg takes its place, and a second tap
// on the same egg clears it.
TEST_F(GridTest, ASecondEggForASlotReplacesTheFirst) {
    OwnEggs(2);
    hub().ShowEggInven(true);
    Settle();
    TapCells({0, 1});
    EXPECT_THAT(queue(), ElementsAre(1));
    EXPECT_FALSE(Cell(0).IsEnableOutBox());
    TapCells({1});
    EXPECT_THAT(queue(), IsEmpty());
}

TEST_F(GridTest, PicksOutliveTheirCellsAndStopAtTheLimit) {
    OwnMonsters(120);
    hub().ShowSellPopup();
    Settle();
    TapCells({2});
    ScrollTo(0.2f);
    // The cells in sight now show other monsters, so none may still carry the mark of monster 2.
    // Scrolling back must bring the mark again, as it belongs to the pick and not to the cell
    // object.
    for (InventoryBox* box : hub().MainGrid().object().GetComponentsInChildren<InventoryBox>(false)) {
        EXPECT_FALSE(box->IsEnableOutBox());
    }
    ScrollTo(0);
    EXPECT_TRUE(Cell(2).IsEnableOutBox());

    SellManager& sale = SellManager::instance();
    // Fills the sale up to its limit without taps. The ids start at 50 to keep clear of monsters 2
    // and 3, which are tapped.
    for (int invenId = 50; std::ssize(sale.sellInvenIdList) < DesignerConfig::Whole(ConfigRow::MaxSalePicks);) {
        sale.Add(invenId++);
    }
    TapCells({3});
    EXPECT_FALSE(Cell(3).IsEnableOutBox());
    // Letting go of 2 frees one place, which 3 can then take.
    TapCells({2, 3});
    EXPECT_TRUE(Cell(3).IsEnableOutBox());
    EXPECT_EQ(sale.mTotalPrice, std::ssize(sale.sellInvenIdList) * monsters()[0].Price);
}

TEST_F(GridTest, ChoosingTheOrderInUseTurnsItRound) {
    OwnMonsters(3);
    monsters()[1].Lv = 9;
    monsters()[2].Lv = 5;
    hub().ShowMonsterInven(false);
    Settle();
    const auto choose = [&](const char* entry) {
        game.Tap("OrderButton");
        game.Tap(entry);
        return std::vector{Cell(0).invenId, Cell(1).invenId, Cell(2).invenId};
    };
    // The levels are 1, 9 and 5, so the first choice lists the highest first: 1, 2, 0. The same
    // entry again reverses it to 0, 2, 1, and another entry starts in its own order.
    EXPECT_THAT(choose("Label (3)"), ElementsAre(1, 2, 0));
    EXPECT_THAT(choose("Label (3)"), ElementsAre(0, 2, 1));
    EXPECT_THAT(choose("Label (1)"), ElementsAre(0, 1, 2));

    hub().ShowMaterialPopup();
    game.Tap("OrderButton");
    EXPECT_TRUE(Says("InvenSort_Count"));
    EXPECT_FALSE(game.IsVisible("Label (2)"));
}

TEST_F(GridTest, TheLastMonsterOfAFullCollectionCanJoinATeam) {
    OwnMonsters(300);
    hub().ShowMonsterSelectPopup();
    Settle();
    ScrollTo(1);
    // In this picker the cells run one ahead of the monsters, so index 299 sits in cell 300; a
    // grid sized by the number of monsters alone would lose it.
    EXPECT_EQ(Cell(300).mInvenType, Team);
    EXPECT_EQ(Cell(300).invenId, 299);
}

TEST_F(GridTest, TheWalkPickerKeepsOutTeamMembersAndCountsItsPicks) {
    OwnMonsters(4);
    user().mUserData.MaxWalkInvenMaxCount = 2;
    hub().ShowWalkPopup();
    Settle();
    // Monster 0 is in a team and is passed over, 1 and 2 fill the two places, and 3 brings the
    // message. Dropping 1 leaves "1/2", and going back sends monster 2 on its walk.
    TapCells({0, 1, 2, 3});
    ExpectMessage("UI_Error_Max_WalkMonster");
    TapCells({1});
    EXPECT_TRUE(game.IsVisible("\"1/2\""));
    game.Back();
    ASSERT_EQ(user().mWalkInvenList.size(), 1u);
    EXPECT_EQ(user().mWalkInvenList[0].invenId, 2);
}

TEST_F(GridTest, ALevelUpItemIsSpentOnlyWhenOneIsHeld) {
    // The stack is in the list even while its count is 0, which the first half of the test needs.
    auto& candy = *std::ranges::find(user().mUseItemInvenList, UseItemType::MonsterLevelupItem,
                                     [](const auto& stack) { return ConstUtil::GetUseItemType(stack.Id); });
    hub().ShowMonsterInven(true);
    Settle();
    TapCells({0});
    ExpectMessage("UI_Error_NotEnough_Item");
    EXPECT_EQ(candy.Count, 0);
    EXPECT_EQ(monsters()[0].Lv, 1);

    candy.Count = 1;
    // Exp gathered towards the next level is not carried over by the item: it must be 0
    // afterwards.
    monsters()[0].Exp = 5;
    TapCells({0});
    EXPECT_EQ(candy.Count, 0);
    EXPECT_EQ(monsters()[0].Lv, 2);
    EXPECT_EQ(monsters()[0].Exp, 0);
    EXPECT_TRUE(game.IsVisible("UpgradeResultPopup"));
}

TEST_F(GridTest, NothingAnswersWhileAnUpgradePlays) {
    OwnMonsters(4);
    user().mUserData.Gold = 10000;
    hub().ShowLevelUpRoomPopup(0);
    Settle();
    TapCells({0});
    TapYes();
    const UpgradeManager& upgrade = UpgradeManager::instance();
    ASSERT_TRUE(upgrade.bIsUpgrade);
    // A copy, to be compared with the manager's own list after the taps that must not change it.
    const std::vector<int> picks = upgrade.materialMonsterList;
    TapCells({1});
    game.Tap("OrderButton");
    EXPECT_EQ(upgrade.materialMonsterList, picks);
    EXPECT_FALSE(game.IsVisible("list_bg_open"));

    const engine::Vec2 resting = Cell(0).object().worldPosition();
    game.Drag({0, -450}, {0, -100}, 0.2);
    EXPECT_EQ(Cell(0).object().worldPosition(), resting);
    game.Until("UpgradeResultPopup");
    hub().ShowLevelUpRoomPopup(0);
    // The same drag as before now scrolls cell 0 out of sight, which proves that it was held back
    // during the upgrade and did not simply miss the grid.
    game.Drag({0, -450}, {0, -100}, 0.2);
    EXPECT_FALSE(game.IsVisible("Cell (0)"));
}

}  // namespace
