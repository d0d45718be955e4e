/*
 * Covers the shop from its rules to its screens: where goods stand on the shelf, how the slider
 * gives a count, what CheckPurchase refuses, what MakePurchase charges and grants, and how dialog
 * and cards behave. The rule tests pass in rows built by hand, while the screen tests use the real
 * tables. In a purchase the cost and the amount are multiplied by the count, but the bonus is not.
 */
#include "TownTest.h"
#include "data/GExcelTableManager.h"
#include "data/ItemIds.h"
#include "engine/ui/Collider.h"
#include "engine/ui/Slider.h"
#include "town/shop/BuyPopup.h"
#include "town/shop/Purchase.h"
#include "town/shop/ShopItem.h"
#include "town/shop/ShopPopup.h"

namespace {

constexpr int kGoldPrice = 3;
constexpr int kVornaPrice = 2;
// This is an item id. It equals kGoldPrice by coincidence, as that one is a currency type.
constexpr int kHeart = 3;
constexpr int kStone = 403;
// Names a row of the goods table, not an item.
constexpr int kMonsterSlotGoods = 36;

// Cost and amount are for one piece. Fields not set here keep their defaults.
TData_Goods Goods(int currency, int cost, int itemId, int amount, int bonus = 0) {
    TData_Goods goods;
    goods.Name = "Goods";
    goods.CurrencyType = currency;
    goods.Cost = cost;
    goods.ItemID = itemId;
    goods.Amount = amount;
    goods.BonusAmount = bonus;
    return goods;
}

class ShopTest : public TownTest {
protected:
    static UserData& profile() { return user().mUserData; }
    // The id must already have a stack, even an empty one.
    static UseItem_InvenData& Stack(int id) {
        return *std::ranges::find(user().mUseItemInvenList, id, &UseItem_InvenData::Id);
    }
    static std::string Text(const char* path) { return hub().mBuyPopup->Child<engine::Label>(path)->text(); }
    // Opens the quantity dialog without going through a card, and gives it half a second before
    // the test taps it.
    void Offer(int goodsId) {
        hub().ShowBuyPopup(goodsId, BuyPopup::kQuantity);
        game.Wait(0.5);
    }
};

TEST(ShelfPlace, IsTheFirstTabThenTheHighestLineThatSellsOneOfTheItems) {
    TableData_Goods goods;
    goods.SetRows({{.GoodsID = 1, .ItemID = 401}, {.GoodsID = 2, .ItemID = 402}, {.GoodsID = 3, .ItemID = 403}});
    TableData_Shop shop;
    shop.SetRows({{.ShopID = 2, .GoodsID = 3, .DisplayLine = 1},
                  {.ShopID = 2, .GoodsID = 2, .DisplayLine = 7},
                  {.ShopID = 2, .GoodsID = 1, .DisplayLine = 4},
                  {.ShopID = 3, .GoodsID = 1, .DisplayLine = 1},
                  {.ShopID = 3, .GoodsID = 9, .DisplayLine = 2}});
    const auto placeOf = [&](std::initializer_list<int> items) { return FindShelfPlace(shop, goods, items); };
    EXPECT_EQ(placeOf({401, 402}), (ShelfPlace{.tab = 1, .line = 3}));
    EXPECT_EQ(placeOf({402}), (ShelfPlace{.tab = 1, .line = 6}));
    EXPECT_EQ(placeOf({404}), std::nullopt);
    EXPECT_EQ(placeOf({}), std::nullopt);
}

TEST(BuyCount, HalvesGoToTheEvenCountAndNeverBelowOne) {
    // Half of 5 is 2.5 and goes to 2, while half of 7 is 3.5 and goes to 4.
    EXPECT_EQ(CountAtSlider(0.5F, 5), 2);
    EXPECT_EQ(CountAtSlider(0.5F, 7), 4);
    EXPECT_EQ(CountAtSlider(0, 100), 1);
    EXPECT_EQ(CountAtSlider(1, 100), 100);
}

TEST_F(ShopTest, TheBonusIsAddedOnceAndHeartsPassTheirMaximum) {
    profile().Vorna = 25;
    const int gold = profile().Gold;
    // Three pieces cost 21 of the 25 Vorna and bring 3 times 100 gold plus a single bonus of 20.
    MakePurchase(Goods(kVornaPrice, 7, ItemIds::kGold, 100, 20), 3);
    EXPECT_EQ(profile().Gold, gold + 320);
    EXPECT_EQ(profile().Vorna, 4);

    MakePurchase(Goods(kVornaPrice, 4, kHeart, 10, 5), 1);
    EXPECT_EQ(profile().Heart, profile().MaxHeart + 15);
    // Counts purchases, not pieces: the first was for three, yet the total is 2.
    EXPECT_EQ(user().mAchieveData.buyItemCountData, 2);
}

TEST_F(ShopTest, GoodsArriveAsAnyRewardOfTheirKindDoes) {
    const auto held = [](int id) {
        const UserData& owned = profile();
        switch (ConstUtil::GetItemType(id)) {
            case ItemType::ItemType_Currency:
                return id == ItemIds::kGold ? owned.Gold : owned.Vorna;
            case ItemType::ItemType_Stamina:
                return owned.Heart;
            case ItemType::ItemType_Material:
            case ItemType::MaterialItem_AutoAttack: {
                int count = 0;
                for (const Material_InvenData& stack : user().mMaterialInvenList)
                    count += stack.Id == id ? stack.Count : 0;
                return count;
            }
            default:
                return Stack(id).Count;
        }
    };
    for (const int id : {ItemIds::kGold, ItemIds::kVorna, kHeart, kStone, 501, 801, 814}) {
        // Measures the change and not the total, because the starting stock differs from item to
        // item.
        const int before = held(id);
        ConstUtil::GetRewardItem(id, 4);
        const int rewarded = held(id) - before;
        EXPECT_EQ(rewarded, 4) << id;
        // Two pieces of 2 match the reward of 4. The price is zero, since paying would spoil the
        // figure when gold is itself the goods.
        MakePurchase(Goods(kGoldPrice, 0, id, 2), 2);
        EXPECT_EQ(held(id) - before - rewarded, rewarded) << id;
    }
}

TEST_F(ShopTest, RefusesWhatCannotBePaidOrKept) {
    using enum PurchaseCheck;
    profile().Gold = 100;
    profile().Vorna = std::numeric_limits<int>::max();
    // Twice 50 uses up the 100 gold exactly, which is still allowed.
    EXPECT_EQ(CheckPurchase(Goods(kGoldPrice, 50, kStone, 1), 2), Possible);
    EXPECT_EQ(CheckPurchase(Goods(kGoldPrice, 50, kStone, 1), 3), NotEnoughGold);
    // Four times 2^30 is 2^32, which a 32-bit total would wrap to 0 and so take for free.
    EXPECT_EQ(CheckPurchase(Goods(kVornaPrice, 1 << 30, kStone, 1), 4), NotEnoughVorna) << "a total that overflows";

    const TData_Goods stone = Goods(kGoldPrice, 1, kStone, 1);
    Stack(kStone).Count = kMaxStack - 1;
    EXPECT_EQ(CheckPurchase(stone, 1), Possible);
    EXPECT_EQ(CheckPurchase(stone, 2), NoRoom);
    Stack(kStone).Count = kMaxStack;
    EXPECT_EQ(CheckPurchase(stone, 1), NoRoom);
    Stack(ItemIds::kOldHatchBox).Count = kMaxStack;
    EXPECT_EQ(CheckPurchase(Goods(kGoldPrice, 1, ItemIds::kOldHatchBox, 1), 1), NoRoom);
    Stack(kStone).Count = 0;
    // The limit now equals the number of stacks. The empty stone stack is in the list, but that
    // does not give it room.
    user().useItemInvenMaxCount = static_cast<int>(user().mUseItemInvenList.size());
    EXPECT_EQ(CheckPurchase(stone, 1), NoRoom);
}

TEST_F(ShopTest, SlotsAreBoughtUpToTheMaximumAndNoFurther) {
    const int cost = Tables().mGoodsTable.Require(kMonsterSlotGoods).Cost;
    profile().Vorna = 10 * cost;
    profile().MonsterInvenCount = profile().MaxMonsterInvenCount - 3;
    Offer(kMonsterSlotGoods);
    // The count starts at one and cannot go below it.
    game.Tap("MinusButton");
    EXPECT_EQ(Text("Popup/BgNumber/CountLabel"), "x1");
    // Four taps would lead to 5, but only three slots are left to buy, so the count and the price
    // stop at 3.
    for (int i = 0; i < 4; ++i) game.Tap("Scroll/PlusButton");
    EXPECT_EQ(Text("Popup/ConfirmButton/Text"), "<sprite=2>" + std::to_string(3 * cost));
    Press("BuyPopup/Popup/ConfirmButton");
    // Were this second call carried out, more Vorna would be gone than the 7 times cost checked at
    // the end.
    hub().mBuyPopup->Buy();
    EXPECT_TRUE(Says("UI_Shop_BuyPopup_Title_Complete")) << "a second press in one showing is ignored";
    EXPECT_EQ(profile().MonsterInvenCount, profile().MaxMonsterInvenCount);
    Press("CommonPopup/Popup/ConfirmButton");

    Offer(kMonsterSlotGoods);
    // With no slots left to sell, the slider stays at one, and the confirmation is refused without
    // a charge.
    game.Tap("ScrollPanel");
    EXPECT_EQ(Text("Popup/BgNumber/CountLabel"), "x1");
    Press("BuyPopup/Popup/ConfirmButton");
    EXPECT_TRUE(Says("UI_Error_Retry"));
    EXPECT_EQ(profile().Vorna, 7 * cost);
}

TEST_F(ShopTest, ADecorationSellsOutAtOnceAndItsCardWorksAgainOnAnotherTab) {
    const char* card = "LineObj (0)/ShopItem_00";
    Press("ShopBtn");
    Press("Tab (2)");
    Press(card);
    Press("BuyPopup/Popup/ConfirmButton");
    // The first attempt fails for want of gold, and the card must still be usable after the
    // refusal.
    ASSERT_TRUE(Says("UI_Inventory_Growup_Tip_05"));
    Press("CommonPopup/Popup/CancelButton");

    profile().Gold = 1'000'000;
    Press(card);
    Press("BuyPopup/Popup/ConfirmButton");
    Press("CommonPopup/Popup/ConfirmButton");
    EXPECT_TRUE(game.IsVisible("ShopItem_00/Small/SoldOut"));
    // Taps the bare point where the card stands, since a sold-out card must not react.
    game.Tap(engine::Vec2{-230, 120});
    EXPECT_FALSE(game.IsVisible("BuyPopup"));

    Press("Tab (0)");
    // The card of the same name now shows other goods, so its sold-out state must not carry over.
    Press(card);
    EXPECT_TRUE(game.IsVisible("BuyPopup"));

    const int gold = profile().Gold;
    game.Kill();
    playtest::StartInTown(game);
    EXPECT_EQ(profile().Gold, gold);
    // List 3 belongs to Tab (2), and its first row is the card bought above. Ownership is read
    // after the restart and so comes from the save.
    EXPECT_TRUE(OwnsDecoration(Tables().mGoodsTable.Require(Tables().mShopTable.RequireList(3)[0]->GoodsID).ItemID));
}

// A text that overflows its box fails the frame that shows it.
TEST_F(ShopTest, EveryGoodsHasItsCardAndFitsTheDialogInBothLanguages) {
    for (const LanguageType language : {LanguageType::English, LanguageType::Korean}) {
        user().eLanguageType = language;
        for (int tab = 0; tab < 3; ++tab) {
            hub().ShowShopPopup(tab);
            const auto cards = hub().mShopPopup->object().GetComponentsInChildren<ShopItem>();
            const auto& rows = Tables().mShopTable.RequireList(tab + 1);
            EXPECT_EQ(hub().mShopPopup->object().GetComponentsInChildren<ShopItem>(false).size(), rows.size());
            for (const TData_Shop* row : rows) {
                ShopItem& card = *cards.at((row->DisplayLine - 1) * 3 + row->SortOrder - 1);
                // Despite its name, mItemId holds the id of the goods.
                EXPECT_EQ(card.mItemId, row->GoodsID);
                card.OnClick();
                game.Wait(0.05);
                game.Back();
            }
        }
    }
}

}  // namespace
