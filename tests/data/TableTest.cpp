/*
 * Follows table data from XML text to lookups by key, by index and by name. The format tests parse
 * strings directly, the table tests fill single tables with SetRows, and the manager tests write
 * asset files to a temporary folder and load them through the virtual device. Lookups come in
 * three strengths: the Try forms return null in silence, the Get forms also log, and Require
 * throws TableError. Assets must be written before the first use of the manager or of
 * DesignerConfig, since that is when they are loaded.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "data/DesignerConfig.h"
#include "data/GExcelTableManager.h"
#include "engine/scene/World.h"
#include "platform/virtual/VirtualDevice.h"
#include "support/FixtureTables.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

std::string Document(const std::string& rows) { return "<DataTable><Datas>" + rows + "</Datas></DataTable>"; }

class TableTest : public testing::Test {
protected:
    /// What was logged since the last call.
    std::vector<std::string> Logged() { return std::exchange(device.system.log, {}); }

    // The order matters: the device takes the folder's path and the world takes the device, and
    // they are destroyed in reverse.
    platform::TemporaryFolder assets;
    platform::VirtualDevice device{{.assetOverrides = {assets.path()}}};
    engine::World world{device.device()};
};

TEST(TableFormat, ReadsEachLexicalFormAndIgnoresWhatIsNoColumn) {
    // Column names are case-sensitive, so abnormaltype is ignored and AbnormalType stays 0.
    // Elements other than data make no row, and columns left out keep zero.
    const auto rows = XMLUtil::Parse<TData_Abnormal>(
        "<DataTable><Notes/><Datas><other AbnormalID='9'/>"
        "<data Parameter_3='-INF' Name='a &amp; &#54620;' AbnormalID=' +7 ' abnormaltype='3' Parameter_1='-1.5e2'"
        " Parameter_2='.5'><child/></data><data Parameter_1='NaN'/></Datas></DataTable>");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].AbnormalID, 7);
    EXPECT_EQ(rows[0].Name, "a & 한");
    EXPECT_EQ(rows[0].AbnormalType, 0);
    EXPECT_EQ(rows[0].Parameter_1, -150);
    EXPECT_EQ(rows[0].Parameter_2, 0.5);
    EXPECT_EQ(rows[0].Parameter_3, -INFINITY);
    EXPECT_EQ(rows[1].AbnormalID, 0);
    EXPECT_TRUE(std::isnan(rows[1].Parameter_1));
    EXPECT_THAT(XMLUtil::Parse<TData_Abnormal>(Document("")), IsEmpty());
}

TEST(TableFormat, AMalformedTableNamesItselfAndTheRow) {
    // Each value breaks one rule: 2147483648 is one more than an int holds, and infinity is
    // accepted only in capitals. A good row comes first, so the error must count from 1 and say
    // row 2.
    for (const std::string bad : {"AbnormalID=''", "AbnormalID='1.5'", "AbnormalID='2147483648'", "AbnormalID='+-1'",
                                  "Parameter_1='1,5'", "Parameter_1='inf'", "Parameter_1=' '", "Name=unquoted"}) {
        EXPECT_THAT([&] { XMLUtil::Parse<TData_Abnormal>(Document("<data/><data " + bad + "/>")); },
                    ThrowsMessage<TableError>(testing::ContainsRegex("^Abnormal table, .*row 2")))
            << bad;
    }
    EXPECT_THROW(XMLUtil::Parse<TData_Item>("<Table><Datas/></Table>"), TableError);
    EXPECT_THROW(XMLUtil::Parse<TData_Item>("<DataTable/>"), TableError);
    // A text key is required, whereas a row without its numeric AbnormalID is read as 0.
    EXPECT_THAT([] { XMLUtil::Parse<TData_Locale>(Document("<data Text_en='keyless'/>")); },
                ThrowsMessage<TableError>("Locale table, row 1: no Key"));
}

TEST_F(TableTest, AKeyedTableKeepsTheFirstRowOfAKeyAndTheOrderOfTheFile) {
    TableData_Monster table;
    // The second row with key 5 is logged and kept out of the lookup, so Hp stays 1.
    table.SetRows({{.ItemID = 5, .Hp = 1}, {.ItemID = 3}, {.ItemID = 5, .Hp = 2}, {.ItemID = 9}});
    EXPECT_THAT(Logged(), ElementsAre("### 이미 존재하는 키[Monster] : 5"));
    EXPECT_THAT(table.dicData(), ElementsAre(testing::Key(5), testing::Key(3), testing::Key(9)));
    EXPECT_EQ(table.TryGetData(5)->Hp, 1);
    // The index counts the keys kept, not the rows of the file: 9 is in the fourth row but has
    // index 2.
    EXPECT_EQ(table.GetDataByIndex(2)->ItemID, 9);

    EXPECT_FALSE(table.TryGetData(4) || table.IsValidData(4) || table.TryGetDataByIndex(3));
    EXPECT_THAT(Logged(), IsEmpty());
    // Both calls run, because the first gives null, and so each leaves its own line in the log.
    EXPECT_FALSE(table.GetData(4) || table.GetDataByIndex(-1));
    EXPECT_THAT(Logged(), ElementsAre("TData:TData_Monster is null, excelID(ItemID): 4",
                                      "TData_Monster is null, excel index: -1"));
    EXPECT_THAT([&] { table.Require(4); }, ThrowsMessage<TableError>("Monster table: no row with ItemID 4"));

    table.RegistData(4, {.Hp = 7});
    EXPECT_EQ(table.GetDataByIndex(3)->Hp, 7);
    // A key registered by hand must be new: here a duplicate throws, where SetRows only logs it.
    EXPECT_THROW(table.RegistData(4, {}), TableError);
    table.Clear();
    EXPECT_EQ(table.Count(), 0);
    // Clear empties the lookup but leaves the four rows given to SetRows; the registered row was
    // never among them.
    EXPECT_EQ(table.arrayData.size(), 4u);
}

TEST_F(TableTest, TextKeysAreCaseSensitive) {
    TableData_Locale table;
    table.SetRows({{.Key = "Ok", .Text_en = "one"}, {.Key = "OK", .Text_en = "two"}});
    EXPECT_EQ(table.Require("OK").Text_en, "two");
    EXPECT_FALSE(table.GetData("ok"));
    EXPECT_THAT(Logged(), ElementsAre("TData:TData_Locale is null, excel Key: ok"));
}

TEST_F(TableTest, AGroupedTableGathersRowsInFileOrder) {
    TableData_Shop table;
    table.SetRows({{.ShopID = 7, .GoodsID = 10},
                   {.ShopID = 2, .GoodsID = 10},
                   {.ShopID = 7, .GoodsID = 20},
                   {.ShopID = 7, .GoodsID = 10}});
    // The lookups hand out pointers into arrayData, so results are compared by address, which also
    // tells the two equal rows of shop 7 apart.
    const TData_Shop* rows = table.arrayData.data();
    EXPECT_THAT(table.dicData(), ElementsAre(testing::Key(7), testing::Key(2)));
    EXPECT_THAT(table.RequireList(7), ElementsAre(rows, rows + 2, rows + 3));
    EXPECT_EQ(table.TryGetData(7, 10), rows);
    EXPECT_THAT(*table.TryGetDataList(7, 10), ElementsAre(rows, rows + 3));
    // A known shop without the goods gives an empty list, while an unknown shop gives null.
    EXPECT_THAT(*table.GetDataList(7, 30), IsEmpty());
    EXPECT_FALSE(table.IsValidData(2, 20) || table.TryGetDataList(3, 10) || table.TryGetDataListById(3));
    EXPECT_THAT(Logged(), IsEmpty());

    EXPECT_FALSE(table.GetData(7, 30) || table.GetDataList(3, 10) || table.GetDataListById(3));
    EXPECT_THAT(Logged(), ElementsAre("TData:TData_Shop is null, excelID(ShopID): 7, GoodsID: 30",
                                      "TData:TData_Shop is null, excelID(ShopID): 3, GoodsID: 10",
                                      "TData:TData_Shop is null, excelID(ShopID): 3"));
    EXPECT_THAT([&] { table.Require(7, 30); },
                ThrowsMessage<TableError>("Shop table: no row with ShopID 7, GoodsID 30"));
}

TEST_F(TableTest, TheManagerLoadsAtItsFirstUseAndGoesOnPastAnEmptyAsset) {
    FixtureTables::SmallGame().Add("Monster", "ItemID=1101").WriteTo(assets.path());
    // An empty file counts as a table without rows, unlike a malformed one, which stops the load.
    platform::WriteFile(assets.path() / "DataTable/ItemTable.xml", "");

    GExcelTableManager& tables = GExcelTableManager::instance();
    EXPECT_TRUE(tables.bLoad);
    EXPECT_EQ(tables.mTableDataList.size(), 31u);
    EXPECT_EQ(tables.mItemTable.Count(), 0);
    // The list keeps the added monster whose key is already taken, while the keyed table drops it,
    // hence the difference of one.
    EXPECT_EQ(std::ssize(tables.mMonsterDataList), tables.mMonsterTable.Count() + 1);
    // Loading a table that is already filled reports false and leaves its 100 rows as they were.
    EXPECT_FALSE(tables.mPlayerTable.Load(true, false));
    EXPECT_EQ(tables.mPlayerTable.Count(), 100);
}

TEST_F(TableTest, AMalformedTableStopsTheLoadThere) {
    FixtureTables::SmallGame().Add("Map", "MapID=x").WriteTo(assets.path());
    GExcelTableManager tables;
    tables.Init();
    EXPECT_THAT([&] { tables.LoadAllExcelFiles(); }, ThrowsMessage<TableError>(HasSubstr("Map table, row 1")));
    EXPECT_FALSE(tables.bLoad);
    // Tables load in a fixed order: items come before the broken map table and stay filled, while
    // monsters come after it and are never reached.
    EXPECT_GT(tables.mItemTable.Count(), 0);
    EXPECT_EQ(tables.mMonsterTable.Count(), 0);
}

TEST_F(TableTest, DesignerValuesRoundHalvesToEvenAndCountEveryRowForTheirPosition) {
    FixtureTables tables = FixtureTables::Empty();
    // Twelve rows share one name, so High is the thirteenth. MaxSalePicks finds it by position
    // only if the repeated rows are counted too.
    for (int row = 0; row < 12; ++row) tables.Add("DesignerConfig", "Name=Low Value=20.5");
    tables.Add("DesignerConfig", "Name=High Value=21.5").WriteTo(assets.path());

    // Halves go to the even neighbour: 20.5 gives 20 and 21.5 gives 22.
    EXPECT_EQ(DesignerConfig::Whole("Low"), 20);
    EXPECT_EQ(DesignerConfig::Whole(ConfigRow::MaxSalePicks), 22);
    EXPECT_THAT([] { DesignerConfig::Value(ConfigRow::HealPrice); },
                ThrowsMessage<TableError>(HasSubstr("position 49")));
    EXPECT_THAT([] { DesignerConfig::Value("Gone"); }, ThrowsMessage<TableError>(HasSubstr("Name \"Gone\"")));
}

}  // namespace
