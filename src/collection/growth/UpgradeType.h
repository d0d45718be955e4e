#pragma once

/// The four ways in which a monster grows.
enum class UpgradeType { LevelUp, Evolution, Skill, Transcendence };

/// Whether the upgrade is paid with picked monsters; the other two follow a recipe.
constexpr bool FeedsOnMonsters(UpgradeType type) {
    return type == UpgradeType::LevelUp || type == UpgradeType::Transcendence;
}
