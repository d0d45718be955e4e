/*
 * Converts between ground positions and bearings, and computes the easing curves.
 */
#include "core/helpers/Bearings.h"

#include <cmath>
#include <numbers>

namespace GUtil {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kDegreesPerRadian = 57.29578f;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kStraightAhead = 0.0001f;

/// From -90 to 270.
float Bearing(Vector3 pos) {
    // `atan2` counts from the right toward forward, so subtracting from 90 makes forward 0 and
    // right 90. Straight left gives -90, which the callers report as 270 or -90.
    const float bearing = 90 - std::atan2(pos.z, pos.x) * kDegreesPerRadian;
    // Without this, rounding noise just below zero would become almost 360.
    return std::abs(bearing) < kStraightAhead ? 0 : bearing;
}

}  // namespace

Vector3 GetWorldVector3_ByDegree(float angle) {
    return {std::sin(angle * kRadiansPerDegree), 0, std::cos(angle * kRadiansPerDegree)};
}

float GetWorldDegree_ByPos(Vector3 pos) {
    const float bearing = Bearing(pos);
    return bearing < 0 ? bearing + 360 : bearing;
}

float GetWorldDegree_ByPos2(Vector3 pos) {
    const float bearing = Bearing(pos);
    return bearing > 180 ? bearing - 360 : bearing;
}

// Folds across the wrap: 350 and 10 differ by 340, which becomes -20 and then 20.
float CalcAngle(float ry1, float ry2) { return std::abs(std::remainder(ry1 - ry2, 360.0f)); }

float LerpSin12(float rate) { return std::sin(rate * kPi); }
float LerpSin43(float rate) { return (std::sin((rate + 0.75f) * 2 * kPi) + 1) * 0.5f; }

}  // namespace GUtil
