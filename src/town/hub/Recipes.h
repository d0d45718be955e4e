/*
 * Describes the town's grid screens as compile-time data: each GridRecipe joins a title key, the
 * kind of inventory shown, a sort family, a grid layout and a bottom bar. A recipe names only what
 * differs from the member defaults, so a changed default reaches the recipes that leave that
 * member out. kTeamBar and kRecipeRoomBar are bars that belong to no recipe here.
 */
#pragma once

#include "collection/CollectionTypes.h"
#include "engine/Geometry.h"

/// The shape and place of an inventory grid.
struct GridLayout {
    int columns;
    int visibleRows;
    int lines;
    int cellSize;
    engine::Vec2 position;
};

/// The orders that the sort button offers.
enum class SortFamily { Monsters, Eggs, Materials, Book };

/// The bar under a screen. The texts are keys; a button without one is hidden.
struct ActionBar {
    // Several bars are filled by position, as {explain, height, left, right, context}. Since
    // explain, left and right have the same type, swapping two of them here would still compile
    // and would move the texts.
    const char* explain = nullptr;
    int height = 200;  ///< 0 for no bar.
    const char* left = nullptr;
    const char* right = nullptr;
    PopupType context = PopupType::None;
};

/// A screen that is a title, a sorted grid and a bar.
struct GridRecipe {
    // Neither title nor shows has a default: a recipe without them gets a null title and the
    // enumerator of value zero. The designated initializers below must follow the order of these
    // members.
    const char* title;
    InventoryShowType shows;
    SortFamily sort = SortFamily::Monsters;
    GridLayout layout{4, 5, 75, 165, {0, -40}};
    ActionBar bar;
};

namespace recipes {

// Five cells of 128 take 640 across, close to the 660 of the default four cells of 165. Columns
// times lines is 300 in both, 5 x 60 here and 4 x 75 there.
inline constexpr GridLayout kMaterialLayout{5, 4, 60, 128, {0, -300}};
// Cells keep the default size, but 4 x 42 gives 168 places instead of 300.
inline constexpr GridLayout kBookLayout{4, 5, 42, 165, {0, -200}};
inline constexpr const char* kClear = "UI_Public_Button_SelectCancel";

inline constexpr GridRecipe kEggs{
    .title = "UI_Inventory_Title_Egg",
    .shows = InventoryShowType::Egg,
    .sort = SortFamily::Eggs,
    .bar = {"UI_SelectEgg_Tip", 200, kClear, "UI_EggRoom_Button_Hatch", PopupType::Egg},
};
// Differs from kEggs only in shows and in the bar's context.
inline constexpr GridRecipe kEggForAutoHatch{
    .title = "UI_Inventory_Title_Egg",
    .shows = InventoryShowType::AutoHatch,
    .sort = SortFamily::Eggs,
    .bar = {"UI_SelectEgg_Tip", 200, kClear, "UI_EggRoom_Button_Hatch", PopupType::AutoHatch},
};
inline constexpr GridRecipe kMonsters{
    .title = "UI_Inventory_Title_Monster",
    .shows = InventoryShowType::Monster,
    .bar = {.explain = "UI_Filter_Get_Tip", .right = "UI_MakeTeam_Button", .context = PopupType::Monster},
};
// Without left and right texts both buttons stay hidden. The context stays None, while
// kMonsterToGrow has the same tip with PopupType::Monster.
inline constexpr GridRecipe kMonsterForItem{
    .title = "UI_Inventory_Title_Monster",
    .shows = InventoryShowType::ItemLevelUp,
    .bar = {.explain = "UI_Inventory_Growup_Tip_02"},
};
inline constexpr GridRecipe kMonsterForTeam{
    .title = "UI_Inventory_Title_SelectMonster",
    .shows = InventoryShowType::Team,
    .bar = {.explain = "UI_SelectTeam_Tip"},
};
inline constexpr GridRecipe kMonsterToGrow{
    .title = "UI_Inventory_Title_Growup",
    .shows = InventoryShowType::Upgrade,
    .bar = {.explain = "UI_Inventory_Growup_Tip_02", .context = PopupType::Monster},
};
// The bar has no explanation, and is 120 high instead of the default 200.
inline constexpr GridRecipe kLevelUpRoom{
    .title = "UI_Inventory_Title_LevelUp",
    .shows = InventoryShowType::LevelUp,
    .layout = kMaterialLayout,
    .bar = {nullptr, 120, kClear, "UI_Inventory_Growup_Button_Start", PopupType::Upgrade},
};
inline constexpr GridRecipe kTranscendenceRoom{
    .title = "UI_Inventory_Title_Transcendence",
    .shows = InventoryShowType::Transcendence,
    .layout = kMaterialLayout,
    .bar = {nullptr, 120, kClear, "UI_Inventory_Transcendence_Button_Start", PopupType::Upgrade},
};
inline constexpr GridRecipe kSale{
    .title = "UI_Inventory_Title_SaleMonster",
    .shows = InventoryShowType::Sell,
    .bar = {"UI_Inventory_SaleMonster_Tip_01", 200, kClear, "UI_SaleMonster_Button_Sale", PopupType::Sell},
};
// Names no layout, so it gets the default four columns; kMaterialLayout serves the two rooms
// above.
inline constexpr GridRecipe kMaterials{
    .title = "UI_Inventory_Title_Material",
    .shows = InventoryShowType::Material,
    .sort = SortFamily::Materials,
    .bar = {.explain = "UI_Inventory_Material_Tip_01", .context = PopupType::Material},
};
inline constexpr GridRecipe kWalk{
    .title = "UI_Main_Button_Walk",
    .shows = InventoryShowType::Walk,
    .bar = {.explain = "UI_Walk_Monster_Tip", .context = PopupType::Monster},
};
inline constexpr GridRecipe kBook{
    .title = "DecoItem_002",
    .shows = InventoryShowType::MonsterBook,
    .sort = SortFamily::Book,
    .layout = kBookLayout,
    .bar = {.height = 0},
};

inline constexpr ActionBar kTeamBar{nullptr, 120, "UI_MakeTeam_Button_AllOut", "UI_MakeTeam_Button_Auto",
                                    PopupType::Team};
/// Under the evolution and skill-up rooms.
inline constexpr ActionBar kRecipeRoomBar{nullptr, 115, nullptr, "UI_Inventory_Growup_Button_Start",
                                          PopupType::Upgrade};

}  // namespace recipes
