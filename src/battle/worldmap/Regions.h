#pragma once

#include <array>

#include "data/GameEnums.h"

/// The names under which the tables and the art know one of the six regions.
struct RegionInfo {
    RegionType type;
    const char* unlockRank;   ///< Designer config: the rank that opens it.
    const char* mapName;      ///< Text key of its button on the world map.
    const char* openingText;  ///< Text key of the notice that it has opened; the first region has none.
    const char* resultName;   ///< Text key of its name on the result popup.
    const char* resultMark;   ///< Its sprite on the result popup.
};

// clang-format off
inline constexpr std::array<RegionInfo, 6> kRegions{{
    {RegionType::Grassland, "UnlockLevel_Grassland", "UI_Map_Name_Grassland", nullptr,                  "night_Grassland_01", "icon_result_1"},
    {RegionType::Beach,     "UnlockLevel_Beach",     "UI_Map_Name_Beach",     "UI_Public_Open_Beach",   "night_Beach_01",     "icon_result_5"},
    {RegionType::Jungle,    "UnlockLevel_Jungle",    "UI_Map_Name_Jungle",    "UI_Public_Open_Jungle",  "night_Jungle_01",    "icon_result_4"},
    {RegionType::Sky,       "UnlockLevel_Sky",       "UI_Map_Name_Sky",       "UI_Public_Open_Sky",     "night_Sky_01",       "icon_result_3"},
    {RegionType::Ice,       "UnlockLevel_Ice",       "UI_Map_Name_Ice",       "UI_Public_Open_Ice",     "night_Ice_01",       "icon_result_2"},
    {RegionType::Volcano,   "UnlockLevel_Volcano",   "UI_Map_Name_Volcano",   "UI_Public_Open_Volcano", "night_Volcano_01",   "icon_result_6"},
}};
// clang-format on

/// Null for the places of the town.
constexpr const RegionInfo* FindRegion(RegionType type) {
    for (const RegionInfo& region : kRegions) {
        if (region.type == type) return &region;
    }
    return nullptr;
}
