/*
 * Names the achievement ids, gathers them in one array and sets the progress that counts as
 * complete. LocalGameServices walks the array to build its achievements page, where each id also
 * ends the key of a localized text.
 */
#pragma once

#include <array>

/// The achievements at the game services. Each is reported with a progress of 100.
namespace GameServiceIds {

inline constexpr const char* achievement_rank_up = "RankUp";
inline constexpr const char* achievement = "Explore";
inline constexpr const char* achievement_2 = "Hatch";
inline constexpr const char* achievement_3 = "Team";
inline constexpr const char* achievement_4 = "Capture";
inline constexpr const char* achievement_5 = "LevelUp";
inline constexpr const char* achievement_6 = "Evolution";
inline constexpr const char* achievement_7 = "SkillUp";
inline constexpr const char* achievement_8 = "UseItem";
inline constexpr const char* achievement_9 = "Shop";

// The page shows its rows in this order, and an id left out here gets no row.
inline constexpr std::array kAll = {achievement_rank_up, achievement,   achievement_2, achievement_3, achievement_4,
                                    achievement_5,       achievement_6, achievement_7, achievement_8, achievement_9};

// Reported progress is capped at this value, and a row is marked as done once it is reached.
inline constexpr double kComplete = 100;

}  // namespace GameServiceIds
