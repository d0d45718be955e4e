// The tool screen, the bag, and the pool that the tool rows come from.
#include <map>
#include <set>

#include "TownTest.h"
#include "collection/grid/InventoryBox.h"
#include "collection/hatch/HatchManager.h"
#include "data/GExcelTableManager.h"
#include "data/ItemIds.h"
#include "town/UIPoolManager.h"
#include "town/tools/ItemUse.h"
#include "town/tools/ToolPopup.h"
#include "town/tools/ToolScrollItem.h"

namespace {

constexpr int kGoldBox = 503;
constexpr int kLisasPresent = 506;
constexpr int kLevelCandy = 414;

// Empties the stacks without removing them, because items are found by id and rows address their
// stack by its position in the list.
class ItemsTest : public TownTest {
protected:
    void SetUp() override {
        TownTest::SetUp();
        for (UseItem_InvenData& stack : user().mUseItemInvenList) stack.Count = 0;
    }
    // The id must have a stack in the list, as the result of the search is used without a check.
    static UseItem_InvenData& Stack(int id) {
        return *std::ranges::find(user().mUseItemInvenList, id, &UseItem_InvenData::Id);
    }
};

// The third effect is dropped, and a single one gets no line break.
TEST(ToolEffects, TheFirstTwoAreShownOneToALine) {
    EXPECT_EQ(EffectLines("A/B/C"), "A\nB");
    EXPECT_EQ(EffectLines("A/B"), "A\nB");
    EXPECT_EQ(EffectLines("A"), "A");
}

TEST_F(ItemsTest, ToolsFillTheLeftSlotThenTheRightAndComeOffAgain) {
    Press("ToolBtn");
    const auto& rows = hub().mToolPopup->mToolScrollItemList;
    EXPECT_TRUE(std::ranges::is_sorted(rows, {}, [](const auto& row) { return row->orderIndex; }));
    const auto tap = [&](int row) { game.Tap(rows[row]->object().worldPosition()); };
    const auto slots = [] { return std::pair(user().mEquipItemData.equip_1, user().mEquipItemData.equip_2); };
    tap(0);
    EXPECT_TRUE(Says("UI_Error_NotEnough_Item"));
    game.Back();

    // A row's invenId is the position of its stack in the list.
    for (const auto& row : rows) user().mUseItemInvenList[row->invenId].Count = 1;
    // The rows have to be refreshed before they take notice of the new counts.
    hub().RefreshToolInventory();
    // The third tap finds both slots taken and changes nothing.
    for (const int row : {0, 1, 2}) tap(row);
    EXPECT_EQ(slots(), std::pair(rows[0]->invenId, rows[1]->invenId));
    // Taking off the left tool does not move the right one over, so the next tool tapped goes into
    // the left slot again.
    tap(0);
    EXPECT_EQ(slots(), std::pair(kEmptySlot, rows[1]->invenId));
    tap(2);
    Press("RightEquipItem");
    EXPECT_EQ(slots(), std::pair(rows[2]->invenId, kEmptySlot));
}

TEST_F(ItemsTest, ABoxOpensOnlyWithRoomAndItsEmptiedStackKeepsItsPlace) {
    const std::size_t stacks = user().mUseItemInvenList.size();
    const int gold = user().mUserData.Gold;
    Stack(kGoldBox).Count = 1;
    // With no egg slots the box has to refuse, and it must stay in the bag unspent. The old number
    // is kept for the second attempt.
    const int eggSlots = std::exchange(user().mUserData.EggInvenCount, 0);
    Press("UseBtn");
    Press("\"Open\"");
    EXPECT_TRUE(Says("UI_Inventory_Max_Tip_01"));
    EXPECT_EQ(Stack(kGoldBox).Count, 1);
    game.Back();

    user().mUserData.EggInvenCount = eggSlots;
    Press("\"Open\"");
    EXPECT_GT(user().mUserData.Gold, gold);
    EXPECT_EQ(Stack(kGoldBox).Count, 0);
    // Removing the emptied stack would shift the positions of those behind it.
    EXPECT_EQ(user().mUseItemInvenList.size(), stacks);
    game.Back();
    EXPECT_TRUE(Says("UI_Inventory_Consumable_Empty"));
    Press("NoItemPopup/Icon");
    EXPECT_TRUE(Says("UI_EasterEgg_Duck_Sunglass"));
    Press("NoItemPopup/Icon");
    EXPECT_TRUE(game.IsVisible("Glasses"));
}

// A bundle lists its items one after another; a player who confirms at once still meets every one of them.
TEST_F(ItemsTest, EveryThingABundleGrantsIsShownBeforeItsPopupCloses) {
    // Gold and Vorna are kept in the profile. Other items are summed over both lists, since one id
    // may fill several stacks.
    const auto held = [](int id) {
        if (id == ItemIds::kGold) return user().mUserData.Gold;
        if (id == ItemIds::kVorna) return user().mUserData.Vorna;
        int count = 0;
        for (const Material_InvenData& stack : user().mMaterialInvenList) count += stack.Id == id ? stack.Count : 0;
        for (const UseItem_InvenData& stack : user().mUseItemInvenList) count += stack.Id == id ? stack.Count : 0;
        return count;
    };
    std::map<int, int> before;
    // Takes in the whole item table, so the test does not need to know what the bundle holds.
    for (const TData_Item& row : Tables().mItemTable.arrayData) before[row.ItemID] = held(row.ItemID);
    Stack(kLisasPresent).Count = 1;
    Press("UseBtn");
    game.Tap("\"Open\"");
    game.Wait(0.1);

    std::set<std::string> shown;
    const engine::Label& name = *Object("PopupUIWnd/ItemGetPopup/NameBack/ItemName").GetComponent<engine::Label>();
    // The limit of ten presses ends the loop even if the popup never closes, and the check after
    // it then fails.
    for (int press = 0; press < 10 && hub().CheckItemGetPopup(); ++press) {
        shown.insert(name.plainText());
        game.Tap("ItemGetPopup/ConfirmButton");
        game.Wait(0.1);
    }
    EXPECT_FALSE(hub().CheckItemGetPopup());

    int granted = 0;
    for (const auto& [id, count] : before) {
        // Skips what did not grow, including the present itself, whose count falls from 1 to 0.
        if (held(id) <= count) continue;
        ++granted;
        const std::string itemName = ConstUtil::GetItemName(id);
        // Compares the beginning only, so the label may add something after the name.
        EXPECT_TRUE(std::ranges::any_of(shown, [&](const std::string& text) { return text.starts_with(itemName); }))
            << itemName << " was granted but not shown";
    }
    // Without this, a bundle that granted nothing would pass, as the loop would have nothing to
    // check.
    EXPECT_GE(granted, 5);
}

TEST_F(ItemsTest, ANestOrACandyLeadsToItsPickerAndBackToTheBag) {
    Stack(ItemIds::kNewHatchBox).Count = 1;
    Press("UseBtn");
    Press("\"Use\"");
    EXPECT_TRUE(Says("UI_Inventory_Title_Egg"));
    EXPECT_EQ(HatchManager::instance().eAutoHatchType, AutoHatchType::NewHatch);
    game.Back();

    // Fills the new nests and empties the others, so the refusal shows that free nests of another
    // type do not help.
    for (AutoHatch_Data& slot : user().mAutoHatchDataList)
        slot.Id = slot.HatchType == AutoHatchType::NewHatch ? 211 : 0;
    game.Wait(0.5);
    Press("\"Use\"");
    EXPECT_TRUE(Says("UI_AutoHatch_Max_Tip_01"));
    game.Back();

    // With the nest gone and the list rebuilt, the one Use button left belongs to the candy.
    Stack(ItemIds::kNewHatchBox).Count = 0;
    Stack(kLevelCandy).Count = 1;
    hub().RefreshUseInventory();
    Press("\"Use\"");
    EXPECT_TRUE(Says("UI_Inventory_Title_Monster"));
    EXPECT_EQ(Stack(kLevelCandy).Count, 1) << "it is spent only on a monster";
}

TEST_F(ItemsTest, ARankUpItemIsSpentExceptAtTheHighestRank) {
    // No such item ships, so the candy stands in for one.
    auto& rows = GExcelTableManager::instance().mUseItemTable.arrayData;
    std::ranges::find(rows, kLevelCandy, &TData_UseItem::ItemID)->UseItemType =
        static_cast<int>(UseItemType::RankupItem);
    Stack(kLevelCandy).Count = 2;
    user().mUserData.Rank = kMaxRank - 1;
    // The first use raises the rank to the maximum and leaves one of two candies. The second finds
    // the maximum reached and spends nothing, so both rounds expect the same figures.
    for (int press = 0; press < 2; ++press) {
        UseItem(Stack(kLevelCandy).InvenNum, ItemScreen::Bag);
        EXPECT_EQ(user().mUserData.Rank, kMaxRank);
        EXPECT_EQ(Stack(kLevelCandy).Count, 1);
    }
}

TEST_F(ItemsTest, ThePoolHandsOutInOrderAndMakesARowWhenEmpty) {
    UIPoolManager& pool = UIPoolManager::instance();
    EXPECT_EQ(pool.mInvenBoxPoolList.size(), 350U);
    EXPECT_EQ(pool.GetInvenBox().object().name, "Box_00");

    pool.CreateToolScrollItemPool(2);
    ToolScrollItem& first = pool.GetToolScrollItem();
    // Moves the row away from the pool, so that its return has a parent to restore.
    first.object().SetParent(&hub().object());
    pool.ReturnToolScrollItem(first);
    EXPECT_FALSE(first.object().activeSelf());
    EXPECT_EQ(first.object().parent(), &pool.object());
    // A returned row goes to the back of the queue: 01 comes first, then 00 again.
    EXPECT_EQ(pool.GetToolScrollItem().object().name, "ToolScrollItem_01");
    EXPECT_EQ(&pool.GetToolScrollItem(), &first);

    // Both rows are out by now, so this one is newly made. It must be active and able to take
    // SetItem before any item was assigned.
    ToolScrollItem& fresh = pool.GetToolScrollItem();
    EXPECT_TRUE(fresh.object().activeSelf());
    EXPECT_NO_THROW(fresh.SetItem());
}

}  // namespace
