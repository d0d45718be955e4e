#pragma once

inline constexpr int kMaxRank = 100;
/// The caps of growth: a monster's level, a skill's level and the evolution stage. Transcendence has none.
struct MaxLevel {
    static constexpr int MonsterMaxLevel = 30;
    static constexpr int SkillMaxLevel = 5;
    static constexpr int EvolutionMaxLevel = 2;
};
inline constexpr int kMaxStack = 999;
inline constexpr int kTeamCount = 3;
inline constexpr int kTeamSize = 5;
inline constexpr int kAutoHatchSlotsPerType = 3;
/// What a team or tool slot holds when it is empty.
inline constexpr int kEmptySlot = -1;

/// Whether `index` is a position in `list`.
constexpr bool IsIndexOf(const auto& list, int index) { return index >= 0 && index < static_cast<int>(list.size()); }
