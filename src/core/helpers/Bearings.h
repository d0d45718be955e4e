#pragma once

// Directions on a ground plane (x to the right, y up, z forward), in degrees, and two easing curves.
namespace GUtil {

/// A point in space, for the helpers that deal in more than the screen's two axes.
struct Vector3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vector3&) const = default;
};

/// A rotation in space.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 0;
    bool operator==(const Quaternion&) const = default;
};

/// The direction of a bearing, which is measured from forward toward the right.
Vector3 GetWorldVector3_ByDegree(float angle);
/// The bearing of a position, from 0 up to 360.
float GetWorldDegree_ByPos(Vector3 pos);
/// The bearing of a position, from -180 to 180.
float GetWorldDegree_ByPos2(Vector3 pos);
/// The angle between two bearings, from 0 to 180.
float CalcAngle(float ry1, float ry2);

/// Rises from 0 to 1 and falls back as `rate` goes from 0 to 1: half a sine wave, and a whole one.
float LerpSin12(float rate);
float LerpSin43(float rate);

}  // namespace GUtil
