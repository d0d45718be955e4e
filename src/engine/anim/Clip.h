#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Attributes;
class Resources;

/// How one property of one target changes through a clip.
///
/// Attributes: target, property (x, y, rotation, scale, scaleX, scaleY, alpha), keys ("time value" pairs), ease
/// (smooth, linear, step), delay (shifts the curve round the clip).
struct Curve {
    enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha };
    enum class Shape { Smooth, Linear, Step };

    std::string target;
    Property property = Property::X;
    Shape shape = Shape::Smooth;
    float delay = 0;
    std::vector<Vec2> keys;

    float ValueAt(float time, float clipLength) const;
    /// Adds the curve's value to a pose; an alpha replaces the pose's.
    void Apply(float time, float clipLength, Pose& pose) const;
    /// Whether `target`, which may end in "*", names `name`.
    bool Targets(std::string_view name) const;
};

/// A named animation. Attributes: name, length, loop; it holds <Curve>s.
struct Clip {
    float length = 1;
    bool loop = false;
    std::vector<Curve> curves;
};

/// The clips of one <Clips> file, added to those of the file that its `base` names.
struct ClipSet {
    std::map<std::string, Clip, std::less<>> clips;

    static ClipSet Load(Resources& resources, const std::string& path);
    /// Adds the <Clip>s below an element.
    void Read(const Attributes& attributes);
    const Clip* Find(std::string_view name) const;
};

}  // namespace engine
