#pragma once

#include <string>

#include "data/GameEnums.h"

// The resource paths of pictures; "" is no picture.
namespace ConstUtil {

inline constexpr const char* monsterIconSpritePath = "Sprite/UI/MonsterIcon";
inline constexpr const char* monsterSpritePath = "Sprite/Monster";
inline constexpr const char* eggIconSpritePath = "Sprite/UI/EggIcon";
inline constexpr const char* eggSpritePath = "Sprite/Egg";
inline constexpr const char* etcIconSpritePath = "Sprite/UI/EtcIcon";
inline constexpr const char* materialIconSpritePath = "Sprite/UI/MaterialIcon";
inline constexpr const char* useItemIconSpritePath = "Sprite/UI/UseItemIcon";
inline constexpr const char* decoItemIconSpritePath = "Sprite/UI/DecoItem";
inline constexpr const char* mapSpritePath = "Bg/Game";
inline constexpr const char* monsterSkeletonPath = "Skeleton/Monster";
inline constexpr const char* stampSpriteName1 = "icon_stamp_01";
inline constexpr const char* stampSpriteName2 = "icon_stamp_02";
inline constexpr const char* stampSpriteName3 = "icon_stamp_03";

/// Decorations and ads have no icon. `bAllIcon` changes nothing, here and for goods.
std::string GetItemSprite(int id, bool bAllIcon = false);
std::string GetShopItemSpriteName(int id, bool bAllIcon = false);
/// "" for an id without a row.
std::string GetMonsterIconSprite(int monsterId);
/// "" for an id without a row.
std::string GetMonsterSprite(int monsterId);
/// The resource path of the monster's skeleton.
std::string GetMonsterSkeleton(int monsterId);
std::string GetEggIconSprite(int eggId);
std::string GetEggSprite(int eggId);
std::string GetEggLineSprite(int eggId);
std::string GetMapBgSprite(RegionType eRegionType, bool bNight);
std::string GetMapRoadSprite(RegionType eRegionType, bool bNight);
std::string GetMapZoneSprite(RegionType eRegionType, bool bNight);

/// "Block_3": the ground for an egg's region or a monster's type.
std::string GetBlockSpriteName(int Id, bool isEgg);
/// The small reward icon of the result screen.
std::string GetItemSpriteName(ItemType itemType, bool isVorna);
/// The member's name: "Grassland".
std::string GetRegionName(RegionType eRegionType);

}  // namespace ConstUtil
