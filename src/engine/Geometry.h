#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

/// A point or size in layout space: 720 x 1280, origin at the centre, y up.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
};

inline constexpr Vec2 kScreenSize{720, 1280};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

/// The value a fraction `t` of the way from `from` to `to`; `t` may pass either end.
template <class T>
constexpr T Lerp(T from, T to, float t) {
    return from + (to - from) * t;
}

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// `from`, moved at most `step` toward `to`.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    return distance <= step || distance == 0 ? to : from + (to - from) * (step / distance);
}

/// An upright rectangle, by its lowest and highest corner.
struct Rect {
    Vec2 min;
    Vec2 max;

    static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

    constexpr Vec2 center() const { return (min + max) / 2; }
    constexpr Vec2 size() const { return max - min; }
    constexpr bool empty() const { return max.x <= min.x || max.y <= min.y; }
    constexpr bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
    constexpr Rect Union(const Rect& other) const {
        return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
                {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

inline constexpr Rect kScreenRect = Rect::Around({}, kScreenSize);

/// One of the nine named points of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Where a pivot lies in its rectangle, from (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vec2 PivotFraction(Pivot pivot) {
    const int index = static_cast<int>(pivot);
    return {static_cast<float>(index % 3) / 2, 1 - static_cast<float>(index / 3) / 2};
}

/// A 2D affine transform: its two axes and its origin.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Transform Of(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const float sin = std::sin(Radians(degrees));
        const float cos = std::cos(Radians(degrees));
        return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
    }

    constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
    constexpr Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
    constexpr Transform operator*(const Transform& inner) const {
        return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
    }
    constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// How much larger things appear, averaged over both axes.
    float Magnification() const { return std::sqrt(std::abs(Determinant())); }

    /// The reverse transform; the identity for one that has collapsed to nothing.
    constexpr Transform Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) return {};
        Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// The upright rectangle that holds the transformed `rect`.
    Rect Bounds(const Rect& rect) const {
        const Vec2 half = rect.size() / 2;
        const Vec2 reach{std::abs(xAxis.x) * half.x + std::abs(yAxis.x) * half.y,
                         std::abs(xAxis.y) * half.x + std::abs(yAxis.y) * half.y};
        return Rect::Around(*this * rect.center(), reach * 2);
    }
};

}  // namespace engine
