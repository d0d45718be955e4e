#pragma once

#include <array>
#include <string>

/// A screen of the hub: an entry of its history, and what the action bar's buttons mean.
enum class PopupType {
    None,
    Egg,
    Monster,
    Team,
    TeamInven,
    Upgrade,
    LevelUp,
    SkillUp,
    Sell,
    Material,
    AutoHatch,
    Hatch,
    Walk,
    SimpleInfo,
    Info,
    Tool,
    UseInven,
    MonsterBook,
};

/// The four ways in which a monster grows.
enum class UpgradeType { LevelUp, Evolution, Skill, Transcendence };

/// What a grid lists, and what one of its cells is. `Blank` and `Exclude` are only cells.
enum class InventoryShowType {
    Blank,
    Egg,
    AutoHatch,
    Monster,
    Upgrade,
    LevelUp,
    Transcendence,
    ItemLevelUp,
    Team,
    Sell,
    Material,
    Walk,
    Exclude,
    MonsterBook,
};

/// Where a monster's quick info or detail was opened from.
enum class InfoShowType { Hatch, Inventory, Team, MonsterBook };

/// The texts of the quick info's buttons: choose, look, grow, heal for Vorna, heal for an ad, back. "" hides one.
using QuickInfoLabels = std::array<std::string, 6>;
