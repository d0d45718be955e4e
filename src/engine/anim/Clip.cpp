/*
 * Reads clips from documents and works out what their curves do to a pose at a given time. A
 * file's base is read into the same set before its own clips, so the file can extend what it is
 * based on. ReadCurve makes sure that there are keys and that they are in order, which ValueAt
 * relies on.
 */
#include "engine/anim/Clip.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/loader/Resources.h"

namespace engine {
namespace {

constexpr int kLongestBaseChain = 16;

Curve ReadCurve(const Attributes& attributes) {
    Curve curve;
    attributes.Read("target", curve.target);
    attributes.ReadEnum("property", curve.property, {"x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha"});
    attributes.ReadEnum("ease", curve.shape, {"smooth", "linear", "step"});
    attributes.Read("delay", curve.delay);
    attributes.Read("keys", curve.keys);
    // Two keys may share a time, which makes the value jump there.
    if (curve.keys.empty() || !std::ranges::is_sorted(curve.keys, {}, &Vec2::x)) {
        attributes.Fail("a curve needs keys in order of time");
    }
    return curve;
}

void ReadFile(ClipSet& set, Resources& resources, const std::string& path, int chain) {
    const Attributes attributes(resources.Document(path));
    // The count goes up with each base, so a circle of files ends here instead of recursing for
    // ever.
    if (chain > kLongestBaseChain) attributes.Fail("these clips are based on themselves");
    if (const auto base = attributes.Get<std::string>("base"); !base.empty()) ReadFile(set, resources, base, chain + 1);
    set.Read(attributes);
    attributes.RejectUnread();
}

}  // namespace

float Curve::ValueAt(float time, float clipLength) const {
    // Wraps the shifted time into the clip: at time 0.25, delay 0.5 and length 2, -0.25 becomes
    // 1.75. Without a delay the time is left alone, or a finished clip would wrap from its end to
    // its start.
    if (delay != 0) time = time - delay - clipLength * std::floor((time - delay) / clipLength);
    // The first key later than `time`, so the two keys used below never share a time and the
    // division is by more than 0. Before the first key and after the last, the nearest value
    // holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Vec2::x);
    if (next == keys.begin()) return next->y;
    const Vec2 last = *std::prev(next);
    if (next == keys.end() || shape == Shape::Step) return last.y;
    const float t = (time - last.x) / (next->x - last.x);
    return Lerp(last.y, next->y, shape == Shape::Smooth ? t * t * (3 - 2 * t) : t);
}

void Curve::Apply(float time, float clipLength, Pose& pose) const {
    const float value = ValueAt(time, clipLength);
    if (property == Property::X) pose.offset.x += value;
    if (property == Property::Y) pose.offset.y += value;
    if (property == Property::Rotation) pose.rotation += value;
    // Scales multiply where offsets and rotations add: two curves of 0.5 leave a quarter.
    if (property == Property::Scale || property == Property::ScaleX) pose.scale.x *= value;
    if (property == Property::Scale || property == Property::ScaleY) pose.scale.y *= value;
    if (property == Property::Alpha) pose.alpha = value;
}

bool Curve::Targets(std::string_view name) const {
    if (!target.ends_with('*')) return name == target;
    return name.starts_with(std::string_view(target).substr(0, target.size() - 1));
}

ClipSet ClipSet::Load(Resources& resources, const std::string& path) {
    ClipSet set;
    ReadFile(set, resources, path, 0);
    return set;
}

void ClipSet::Read(const Attributes& attributes) {
    attributes.ForEach("Clip", [this](const Attributes& element) {
        // A name that the base already has gives the base's clip: length and loop stay unless
        // given, and the curves are added to the old ones.
        Clip& clip = clips[element.Get<std::string>("name")];
        element.Read("length", clip.length);
        element.Read("loop", clip.loop);
        if (clip.length <= 0) element.Fail("a clip needs a length");
        element.ForEach("Curve", [&clip](const Attributes& curve) { clip.curves.push_back(ReadCurve(curve)); });
    });
}

const Clip* ClipSet::Find(std::string_view name) const {
    const auto match = clips.find(name);
    return match == clips.end() ? nullptr : &match->second;
}

}  // namespace engine
