#pragma once

#include <array>
#include <optional>
#include <string_view>

/// What a rewarded ad is watched for.
enum class RewardVideoType {
    InfoReward,           ///< Heals a monster by half.
    RevivalReward,        ///< Revives the beaten team.
    ResultReward,         ///< Pays a run's rewards again.
    TownReward,           ///< Restarts the house ad's countdown.
    AutoHatch,            ///< Finishes an auto-hatch slot.
    AutoAttackButton,     ///< Gives one auto attack and starts it.
    StampRewardVideo,     ///< Draws the day's stamp again.
    RouletteRewardVideo,  ///< Turns the second wheel.
};

/// Each type's placement at the primary service. They are also the keys of the rewards, so no two may be the same.
inline constexpr std::array<std::string_view, 8> kAdPlacements = {
    "heal", "revival", "result", "town", "auto_hatch", "auto_attack", "stamp", "roulette",
};

constexpr std::optional<std::string_view> PlacementOf(RewardVideoType type) {
    const auto index = static_cast<std::size_t>(type);
    return index < kAdPlacements.size() ? std::optional(kAdPlacements[index]) : std::nullopt;
}

constexpr std::optional<RewardVideoType> RewardOf(std::string_view placement) {
    for (std::size_t index = 0; index < kAdPlacements.size(); ++index) {
        if (kAdPlacements[index] == placement) return static_cast<RewardVideoType>(index);
    }
    return std::nullopt;
}
