/*
 * Builds data tables in memory from short "Column=value" texts and writes them out as the XML
 * files that the game loads. Empty registers the table names without rows, and SmallGame fills
 * them through AddPlayer, AddMonsters and AddItems. A test can then adjust the result with Add,
 * Set and Clear, which return the fixture so that calls can be chained, and finish with WriteTo.
 * The rows refer to one another by id across the three helpers, so an id changed in one place has
 * to be changed in the others too.
 */
#include "support/FixtureTables.h"

#include <fmt/format.h>

#include <algorithm>
#include <iomanip>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace {

void AddItem(FixtureTables& tables, int id, int itemType) {
    // ItemName is the key of the Locale row below, so the two must keep the same pattern: id 301
    // gives Name_301, shown as "Item 301". The quotes there keep the space inside the value.
    tables.Add("Item", fmt::format("ItemID={0} ItemType={1} ItemName=Name_{0} IconSprite=icon_{0} SellingPrice=30", id,
                                   itemType));
    tables.Add("Locale", fmt::format("Key=Name_{0} Text_en='Item {0}' Text_ko='아이템 {0}'", id));
}

/// Rank R needs 100 R exp, has R + 4 hearts and brings two of tool 403. A new player has 10 slots of each kind.
void AddPlayer(FixtureTables& tables) {
    for (int rank = 1; rank <= 100; ++rank) {
        tables.Add("Player",
                   fmt::format("PlayerRank={} PlayerNeedExp={} StaminaMax={} ItemID=403 ItemAccount=2 WalkMax=3", rank,
                               rank * 100, rank + 4));
    }
    // These 57 rows, Row0 to Row56, stand ahead of the named ones, which puts
    // Inventory_Max_ToolBox at index 57. Rows are written in the order they were added.
    for (int position = 0; position <= 56; ++position)
        tables.Add("DesignerConfig", fmt::format("Name=Row{} Value=1", position));
    for (const char* row : {"Name=Inventory_Max_ToolBox Value=20", "Name=Inventory_Max_Material Value=3",
                            "Name=Inventory_Max_Monster Value=300", "Name=Inventory_Max_Egg Value=300",
                            "Name=FirstServedInventory_Monster Value=10", "Name=FirstServedInventory_Egg Value=10",
                            "Name=MyMonsterSkill_GlobalCooldown Value=12.5"}) {
        tables.Add("DesignerConfig", row);
    }
    for (int type = 1; type <= 4; ++type)
        tables.Add("NPCActiveType", fmt::format("NpcActiveType={} NpcActiveDelay=500", type));
}

/// Grassland 1101, 1102 and 1103 are one line; 2101 is of the beach, 8101 a devil and 9101 wild. All have skill 1.
void AddMonsters(FixtureTables& tables) {
    // Counted up before use, so Grassland is 1, Devil 8 and Underground 9. The monsters' type
    // below is the thousands digit of their id and has to agree with this order.
    int index = 0;
    for (const char* name :
         {"Grassland", "Beach", "Jungle", "Sky", "Ice", "Volcano", "Angle", "Devil", "Underground"}) {
        tables.Add("MonsterType", fmt::format("Index={} MonsterType={}_Monster", ++index, name));
    }
    for (const int id : {1101, 1102, 1103, 2101, 8101, 9101}) {
        AddItem(tables, id, 4);
        // The id carries the rest: 1102 gives type 1, species 11 and evolution phase 2 - 1 = 1, so
        // 1101 to 1103 are phases 0 to 2 of one species. The :d writes IsWild as 0 or 1 instead of
        // false or true.
        tables.Add(
            "Monster",
            fmt::format("ItemID={0} Name=Name_{0} Sprite=Mon_{0} SkeletonName=Mon_{0} MonsterType={1} Species={2} "
                        "EvolutionPhase={3} IsWild={4:d} CraftID=1 SkillID=1 Hp=100 HpPerLevel=12.7 Atk_1=10 "
                        "Atk_1PerLevel=2.4 Atk_2=12 Atk_2PerLevel=1 Atk_3=8 Atk_3PerLevel=0.5 Def_1=5 "
                        "Def_1PerLevel=0.1 Def_2=6 Def_2PerLevel=0.2 Def_3=4 Def_3PerLevel=0.3 CriChance=0.05 "
                        "CriChancePerLevel=0.001 CriDamage=0.5 BaseAttackSpeed=1 HasAnimation=1 Direction=-1",
                        id, id / 1000, id / 100, id % 100 - 1, id == 9101));
        tables.Add("MonsterTranscendence", fmt::format("ItemID={} TranscendenceValue=2", id));
        // The total is the sum of the levels' own needs: level 3 requires 30, and 3 * 4 * 5 = 60
        // is 10 + 20 + 30.
        for (int level = 1; level <= 30; ++level) {
            tables.Add(
                "MonsterLevel",
                fmt::format("ItemID={} MonsterLevel={} RequireExp={} TotalRequireEXP={} SupplyExp={} LevelUpCost={}",
                            id, level, level * 10, level * (level + 1) * 5, level * 4, level * 7));
        }
    }
    // Recipe 1 is the one the monsters name, recipe 2 the one their skill names.
    tables.Add("CraftRecipe", "CraftID=1 Cost=500").Add("CraftRecipe", "CraftID=2 Cost=200");
    tables.Add("MonsterSkill", "SkillID=1 CraftID=2");
    // All five skill levels lead to the same effect, through group 1 to Abnormal 1.
    for (int level = 1; level <= 5; ++level)
        tables.Add("MonsterSkillLevel", fmt::format("SkillID=1 SkillLevel={} AbnormalGroupID=1", level));
    tables.Add("AbnormalGroup", "AbnormalGroupID=1 AbnormalID=1");
    tables.Add("Abnormal", "AbnormalID=1 AbnormalCategoryID=1 AbnormalType=1 Parameter_2=40 Parameter_3=1");
}

/// 1 gold, 2 Vorna, 3 hearts, 4 exp; 301 a grassland egg that hatches box 501, and 351 a wild beach egg that yields it;
/// 401 and 402 the hatch boxes, 403 a tool; 421 to 423 decorations; 701, 702 and 814 materials.
void AddItems(FixtureTables& tables) {
    const std::pair<int, int> items[] = {{1, 1},   {2, 1},   {3, 2},   {4, 8},    {301, 3},  {351, 3},
                                         {401, 5}, {402, 5}, {403, 5}, {421, 10}, {422, 10}, {423, 10},
                                         {501, 7}, {701, 6}, {702, 6}, {814, 13}};
    for (const auto& [id, itemType] : items) AddItem(tables, id, itemType);
    // Egg 301 leads to box 501, whose single reward is one beach monster 2101 from AddMonsters, so
    // what hatches is known beforehand. Egg 351 yields egg 301.
    tables.Add("Quimbo", "ItemID=301 QuimboType=1 HatchQuimboHP=50 RewardItemID=501 IsSpecialMark=1 Sprite=Egg_301")
        .Add("Quimbo", "ItemID=351 QuimboType=2 RewardItemID=301 Sprite=Egg_351")
        .Add("UseItem", "ItemID=401 UseItemType=7 InventoryValue=2 ParameterValue_1=3600")
        .Add("UseItem", "ItemID=402 UseItemType=7 InventoryValue=2 ParameterValue_1=600.5")
        .Add("UseItem", "ItemID=403 UseItemType=1 InventoryValue=1 ParameterValue_1=2 ParameterValue_2=1.5")
        .Add("DecoItem", "ItemID=421 DecoItemType=3 ParameterValue_1=0.25")
        .Add("DecoItem", "ItemID=422 DecoItemType=6 ParameterValue_1=30.9")
        .Add("DecoItem", "ItemID=423 DecoItemType=7")
        .Add("ItemBox", "ItemID=501 BoxType=2 PaymentQuantityMin=1 PaymentQuantityMax=1")
        .Add("ItemBoxReward", "ItemID=501 RewardItemID=2101 AmountMin=1 AmountMax=1 AppearChance=1");
}

}  // namespace

FixtureTables FixtureTables::Empty() {
    FixtureTables tables;
    std::istringstream names(
        "Abnormal AbnormalGroup Achievement AchievementPhase AttendanceBingo ChanceNoti CraftMaterial CraftRecipe "
        "DecoItem DesignerConfig Goods Item ItemBox ItemBoxReward ItemType Locale Map Monster MonsterGroup "
        "MonsterLevel MonsterSkill MonsterSkillLevel MonsterTranscendence MonsterType NPCActive NPCActiveType Player "
        "Quimbo Roulette Shop UseItem");
    // Clear creates the entry if there is none, so a table without rows still gets a file from
    // WriteTo.
    for (std::string name; names >> name;) tables.Clear(name);
    return tables;
}

FixtureTables FixtureTables::SmallGame() {
    // AddMonsters and AddItems both append to Item and Locale, so their order here is the order of
    // those rows: monsters first.
    FixtureTables tables = Empty();
    AddPlayer(tables);
    AddMonsters(tables);
    AddItems(tables);
    return tables;
}

FixtureTables::Row FixtureTables::ParseRow(const std::string& columns) {
    Row row;
    std::istringstream text(columns);
    // Reads up to the equals sign for the name, then one word or one quoted text for the value:
    // "ItemID=1 ItemName='Gold coin'" gives two columns. An empty value has to be written as '',
    // since a bare "A= B=2" would give A the text "B=2". When a column is repeated, the last value
    // wins.
    for (std::string column; std::getline(text >> std::ws, column, '=');) text >> std::quoted(row[column], '\'');
    return row;
}

FixtureTables& FixtureTables::Add(const std::string& table, const std::string& columns) {
    mTables[table].push_back(ParseRow(columns));
    return *this;
}

FixtureTables& FixtureTables::Set(const std::string& table, const std::string& match, const std::string& columns) {
    const Row wanted = ParseRow(match);
    bool found = false;
    for (Row& row : mTables[table]) {
        // This needs both sides sorted, which Row as a std::map provides. Values are compared as
        // text, so "5" does not match "5.0", and an empty match fits every row.
        if (!std::ranges::includes(row, wanted)) continue;
        found = true;
        // Columns that the row lacks are added, the others keep their values.
        for (const auto& [column, value] : ParseRow(columns)) row[column] = value;
    }
    // Without this a mistyped id would leave the table as it was, and the test would go on with
    // the wrong data.
    if (!found) throw std::invalid_argument(fmt::format("the fixture's {} table has no row with {}", table, match));
    return *this;
}

FixtureTables& FixtureTables::Clear(const std::string& table) {
    mTables[table].clear();
    return *this;
}

void FixtureTables::WriteTo(const std::filesystem::path& assetFolder) const {
    std::filesystem::create_directories(assetFolder / "DataTable");
    for (const auto& [name, rows] : mTables) {
        pugi::xml_document document;
        pugi::xml_node datas = document.append_child("DataTable").append_child("Datas");
        for (const Row& row : rows) {
            // One element per row with the columns as attributes, in alphabetical order because of
            // the map.
            pugi::xml_node element = datas.append_child("data");
            for (const auto& [column, value] : row) element.append_attribute(column.c_str()) = value.c_str();
        }
        document.save_file((assetFolder / "DataTable" / (name + "Table.xml")).c_str());
    }
}
