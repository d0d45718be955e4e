#pragma once

/// The item ids that the rules name; every other id is the tables' own business.
namespace ItemIds {

inline constexpr int kGold = 1;
inline constexpr int kVorna = 2;
inline constexpr int kRankExp = 4;
inline constexpr int kOldHatchBox = 401;
inline constexpr int kNewHatchBox = 402;
inline constexpr int kAutoAttack = 814;
inline constexpr int kStartingMonster = 1101;

}  // namespace ItemIds
