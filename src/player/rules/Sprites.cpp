/*
 * Builds the resource paths of pictures out of table rows and fixed folders; it returns text and
 * loads nothing. For items, the kind found by GetItemType selects a folder in ItemIconFolder.
 * Goods ask GoodsIconFolder, which overrides some kinds and leaves the others to the item rule. In
 * joins folder and name, and turns a null folder into the empty path. Monsters and eggs have fixed
 * folders, and the three map layers share one pattern in MapLayer.
 */
#include "player/rules/Sprites.h"

#include <fmt/format.h>

#include "data/GExcelTableManager.h"
#include "player/rules/Lookups.h"

namespace ConstUtil {
namespace {

using enum ItemType;

// The null test comes before the formatting because fmt cannot print a null C string.
std::string In(const char* folder, const std::string& name) { return folder ? fmt::format("{}/{}", folder, name) : ""; }

// Null means that this kind has no icon. The other results are string constants, so nobody has to
// free them.
const char* ItemIconFolder(ItemType type) {
    switch (type) {
        case ItemType_Currency:
        case ItemType_Stamina:
        case ItemType_Exp:
            return etcIconSpritePath;
        case ItemType_Quimbo:
            return eggIconSpritePath;
        case ItemType_Monster:
            return monsterIconSpritePath;
        case ItemType_UseItem:
        case ItemType_Box:
        case ItemType_Slot_Monster:
        case ItemType_Slot_Egg:
            return useItemIconSpritePath;
        case ItemType_Material:
        case MaterialItem_AutoAttack:
            return materialIconSpritePath;
        default:
            return nullptr;
    }
}

// Differs from the item rule in three ways: currency, stamina and experience use the folder of the
// use items, decorations have an icon, and eggs and monsters have none.
const char* GoodsIconFolder(ItemType type) {
    switch (type) {
        case ItemType_Currency:
        case ItemType_Stamina:
        case ItemType_Exp:
        case ItemType_Deco:
            return useItemIconSpritePath;
        // These two need their own case, since the default would find them a folder through
        // ItemIconFolder.
        case ItemType_Quimbo:
        case ItemType_Monster:
            return nullptr;
        default:
            return ItemIconFolder(type);
    }
}

// The region name goes in twice, as folder and within the file name: Beach by day with "Road"
// gives "Bg/Game/Beach/Day_Beach_Road".
std::string MapLayer(RegionType region, bool bNight, const char* layer) {
    return fmt::format("{0}/{1}/{2}_{1}_{3}", mapSpritePath, GetRegionName(region), bNight ? "Night" : "Day", layer);
}

}  // namespace

std::string GetItemSprite(int id, bool /*bAllIcon*/) {
    return In(ItemIconFolder(GetItemType(id)), Tables().mItemTable.Require(id).IconSprite);
}

std::string GetShopItemSpriteName(int id, bool /*bAllIcon*/) {
    const TData_Goods& goods = Tables().mGoodsTable.Require(id);
    // Two rows work together here: the item being sold decides the folder, and the goods row
    // supplies the file name.
    return In(GoodsIconFolder(GetItemType(goods.ItemID)), goods.IconSprite);
}

std::string GetMonsterIconSprite(int monsterId) {
    // The icon's name stands in the item table under the monster's id, whereas GetMonsterSprite
    // reads the monster table.
    const TData_Item* row = Tables().mItemTable.TryGetData(monsterId);
    return row ? In(monsterIconSpritePath, row->IconSprite) : "";
}

std::string GetMonsterSprite(int monsterId) {
    const TData_Monster* row = Tables().mMonsterTable.TryGetData(monsterId);
    return row ? In(monsterSpritePath, row->Sprite) : "";
}

std::string GetMonsterSkeleton(int monsterId) {
    const TData_Monster& row = Tables().mMonsterTable.Require(monsterId);
    // Species 12 with the skeleton name "Abc" gives "Skeleton/Monster/12/Abc_SkeletonDataAsset".
    return fmt::format("{}/{}/{}_SkeletonDataAsset", monsterSkeletonPath, row.Species, row.SkeletonName);
}

std::string GetEggIconSprite(int eggId) { return In(eggIconSpritePath, Tables().mItemTable.Require(eggId).IconSprite); }

std::string GetEggSprite(int eggId) { return In(eggSpritePath, Tables().mQuimboTable.Require(eggId).Sprite); }

// The suffix goes on the finished path, so the line picture lies beside the egg's own.
std::string GetEggLineSprite(int eggId) { return GetEggSprite(eggId) + "_line"; }

std::string GetMapBgSprite(RegionType eRegionType, bool bNight) { return MapLayer(eRegionType, bNight, "Bg"); }

std::string GetMapRoadSprite(RegionType eRegionType, bool bNight) { return MapLayer(eRegionType, bNight, "Road"); }

std::string GetMapZoneSprite(RegionType eRegionType, bool bNight) { return MapLayer(eRegionType, bNight, "Zone"); }

std::string GetBlockSpriteName(int Id, bool isEgg) {
    // Eggs and monsters share one set of block names. GetMonsterType is used instead of the raw
    // column because it first folds type numbers above 100 to their base.
    const int number = isEgg ? Tables().mQuimboTable.Require(Id).QuimboType : static_cast<int>(GetMonsterType(Id));
    return "Block_" + std::to_string(number);
}

// Returns bare names without a folder, unlike the path builders above. `isVorna` matters for
// currency alone.
std::string GetItemSpriteName(ItemType itemType, bool isVorna) {
    switch (itemType) {
        case ItemType_Currency:
            return isVorna ? "icon_bluevorna" : "icon_gold";
        case ItemType_Quimbo:
            return "icon_egg";
        case ItemType_Monster:
            return "icon_monster";
        case ItemType_Box:
            return "icon_item";
        case ItemType_Exp:
            return "icon_exp";
        default:
            return "";
    }
}

// MapLayer puts these names into its paths, so changing one also changes where that region's map
// pictures are looked for.
std::string GetRegionName(RegionType eRegionType) {
    switch (eRegionType) {
        case RegionType::Grassland:
            return "Grassland";
        case RegionType::Beach:
            return "Beach";
        case RegionType::Jungle:
            return "Jungle";
        case RegionType::Sky:
            return "Sky";
        case RegionType::Ice:
            return "Ice";
        case RegionType::Volcano:
            return "Volcano";
        case RegionType::House:
            return "House";
        case RegionType::FrontYard:
            return "FrontYard";
        default:
            return "None";
    }
}

}  // namespace ConstUtil
