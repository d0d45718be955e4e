#pragma once

#include <string_view>

/// The tunable numbers that are read by their 0-based position in the designer-config file.
enum class ConfigRow {
    MaxSalePicks = 12,
    MaxMaterialPicks = 13,
    SameTypeExpFactor = 14,
    StrongTypeExpFactor = 15,
    WeakTypeExpFactor = 16,
    RageHpFraction = 32,
    RunawayHpFraction = 33,
    NeutralDamageFactor = 38,
    StrongDamageFactor = 39,
    WeakDamageFactor = 40,
    RageHealFraction = 41,
    RageSpeedFraction = 42,
    OneEggWeight = 45,
    TwoEggsWeight = 46,
    ThreeEggsWeight = 47,
    FourEggsWeight = 48,
    HealPrice = 49,
    NormalUnlockRank = 55,
    HardUnlockRank = 56,
};

/// The nearest integer, halves going to the even one.
int RoundToInt(float value);

/// Reads the designer's tunable numbers; a missing row throws a `TableError` that names it.
namespace DesignerConfig {

float Value(std::string_view name);
float Value(ConfigRow row);

/// The value as a count, capacity, price or number of seconds.
int Whole(std::string_view name);
int Whole(ConfigRow row);

}  // namespace DesignerConfig
