#pragma once

/// The style of a damage number.
enum class DamageValueType { Normal, Skill, Critical };
