#pragma once

#include "engine/Geometry.h"

/// How full a gauge is; one without a maximum is empty.
constexpr float GaugeShare(float value, float maximum) { return maximum > 0 ? engine::Clamp01(value / maximum) : 0; }

/// Where a gauge stands one frame later: a tenth of the way to its target.
constexpr float EaseGauge(float current, float target) { return engine::Lerp(current, target, 0.1f); }
