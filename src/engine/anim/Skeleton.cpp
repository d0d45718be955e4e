/*
 * Loads a figure cut into parts and draws it in the pose that its tracks give at the current time.
 * Load turns the drawing's coordinates into ones measured from the feet and links the parts by
 * index. SetAnimation only notes a clip and its start; PoseOf adds up the tracks for one name,
 * PartTransforms chains the results from parent to child, and Draw puts the parts out in the order
 * of the file. Tracks point into the clips that the data holds, so they must not outlive it.
 */
#include "engine/anim/Skeleton.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

using Part = SkeletonData::Part;

/// Drawings are measured from their top left, y down, with the feet here.
constexpr Vec2 kFeet{256, 480};

// Flips y as well: (300, 400) in the drawing is (44, 80) from the feet.
Vec2 FromDrawing(Vec2 point) { return {point.x - kFeet.x, kFeet.y - point.y}; }

// A rect starts at its lower left, which in the drawing is the corner plus the height: corner
// (200, 100) and size (50, 40) give (-56, 340) to (-6, 380).
Rect RectFromDrawing(Vec2 corner, Vec2 size) {
    return {FromDrawing(corner + Vec2{0, size.y}), FromDrawing(corner + Vec2{size.x, 0})};
}

std::vector<Vec2> ReadCornerAndSize(const Attributes& attributes, std::string_view name) {
    const auto box = attributes.Get<std::vector<Vec2>>(name);
    if (box.size() != 2) attributes.Fail(std::string(name) + " should be four numbers");
    return box;
}

Part ReadPart(const Attributes& attributes, Vec2 pictureSize) {
    const std::vector<Vec2> box = ReadCornerAndSize(attributes, "rect");
    // Pixels become fractions of the picture with y up: in one 100 pixels high, y 25 becomes 0.75.
    const auto inPicture = [&](Vec2 pixel) { return Vec2{pixel.x / pictureSize.x, 1 - pixel.y / pictureSize.y}; };
    return {attributes.Get<std::string>("name"),
            std::nullopt,
            FromDrawing(attributes.Get("pivot", kFeet)),
            RectFromDrawing(attributes.Get<Vec2>("offset"), box[1]),
            {inPicture(box[0] + Vec2{0, box[1].y}), inPicture(box[0] + Vec2{box[1].x, 0})},
            attributes.Get("alpha", 1.0f),
            attributes.Get<std::string>("skin")};
}

// Runs once all parts are read, so a parent may come after its child. Child i of `root` has to be
// the element of part i.
void LinkParents(std::vector<Part>& parts, const Node& root) {
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::string* name = root.children[i].Find("parent");
        if (!name || name->empty()) continue;
        const auto parent = std::ranges::find(parts, *name, &Part::name);
        if (parent == parts.end()) root.children[i].Fail("there is no part \"" + *name + "\"");
        parts[i].parent = static_cast<std::size_t>(parent - parts.begin());
        // Earlier links were checked in the same way, so a new circle must pass through part i,
        // and the walk up always ends. PartTransforms would never finish on a circle.
        for (auto above = parts[i].parent; above; above = parts[*above].parent) {
            if (above == i) root.children[i].Fail("the part hangs on itself");
        }
    }
}

// Brings the pivot to the origin, scales and turns there, then moves it back with the offset, so
// the pivot itself shifts by the offset alone.
Transform About(Vec2 pivot, const Pose& pose) {
    return Transform::Of(pivot + pose.offset, pose.rotation, pose.scale) * Transform{.origin = -pivot};
}

}  // namespace

SkeletonData SkeletonData::Load(Resources& resources, const std::string& path) {
    const Node& root = resources.Document(path);
    const Attributes attributes(root);
    SkeletonData data;
    data.picture = resources.FindPicture(attributes.Get<std::string>("image"));
    if (!data.picture) attributes.Fail("the skeleton's image is missing");
    data.clips = resources.Shared<ClipSet>(attributes.Get<std::string>("clips"));
    const std::vector<Vec2> bounds = ReadCornerAndSize(attributes, "bounds");
    data.bounds = RectFromDrawing(bounds[0], bounds[1]);
    attributes.ForEach("Part", [&data](const Attributes& part) {
        // LinkParents takes the name from the node, so it is read here only to count as known to
        // RejectUnread.
        part.Get<std::string>("parent");
        data.parts.push_back(ReadPart(part, data.picture->size));
    });
    attributes.RejectUnread();
    LinkParents(data.parts, root);
    return data;
}

void Skeleton::SetData(const std::string& path) {
    // The tracks point into the clips of the old data, which may be freed with it.
    ClearTracks();
    data_.reset();
    if (!path.empty()) world().Attempt([&] { data_ = world().resources().Shared<SkeletonData>(path); });
}

void Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
    if (!data_) return;
    const Clip* clip = data_->clips->Find(name);
    if (!clip) world().Miss("no animation \"" + std::string(name) + "\" on " + object().path());
    Track started{std::string(name), clip, world().exactTime(), loop};
    // A loop that moves to another track goes on where it was, instead of jumping or counting twice.
    for (Track& other : tracks_) {
        // Covers the target track as well: setting a loop that already runs there doesn't start it
        // over. The old track is left empty.
        if (loop && other.loop && other.clip == clip) started.start = std::exchange(other, {}).start;
    }
    tracks_.at(static_cast<std::size_t>(track)) = std::move(started);
}

void Skeleton::Load(const Attributes& attributes) {
    Widget::Load(attributes);
    attributes.Read("skin", skin);
    // The data comes before `play`, because SetAnimation does nothing without it.
    SetData(attributes.Get<std::string>("data"));
    if (const auto clip = attributes.Get<std::string>("play"); !clip.empty()) SetAnimation(0, clip, true);
}

Pose Skeleton::PoseOf(std::string_view name, float restAlpha) const {
    Pose pose{.alpha = restAlpha};
    for (const Track& track : tracks_) {
        if (!track.clip) continue;
        const double elapsed = world().exactTime() - track.start;
        const auto length = static_cast<double>(track.clip->length);
        if (!track.loop && elapsed >= length) continue;
        const float alphaSoFar = pose.alpha;
        for (const Curve& curve : track.clip->curves) {
            if (curve.Targets(name))
                curve.Apply(static_cast<float>(std::fmod(elapsed, length)), track.clip->length, pose);
        }
        // Of two tracks' alphas, the one further from rest wins: a flinch shuts the eyes between blinks.
        if (std::abs(alphaSoFar - restAlpha) > std::abs(pose.alpha - restAlpha)) pose.alpha = alphaSoFar;
    }
    return pose;
}

std::vector<Transform> Skeleton::PartTransforms() const {
    if (!data_) return {};
    std::vector<Transform> own;
    for (const Part& part : data_->parts) own.push_back(About(part.pivot, PoseOf(part.name, part.alpha)));
    // "root" moves the figure as a whole about its feet. A curve for "*" matches this name too, so
    // it acts on the whole and again on each part.
    const Transform whole = About({}, PoseOf("root", 1));
    // `own` stays as it is, since a parent already placed would bring in its own parents a second
    // time. A hand on an arm on a body ends up as whole * body * arm * hand.
    std::vector<Transform> placed = own;
    for (std::size_t i = 0; i < own.size(); ++i) {
        for (auto above = data_->parts[i].parent; above; above = data_->parts[*above].parent) {
            placed[i] = own[*above] * placed[i];
        }
        placed[i] = whole * placed[i];
    }
    return placed;
}

void Skeleton::Draw(Canvas& canvas) {
    if (!data_) return;
    // Parts are measured in pixels, so 100 of them make one unit of the object.
    const Transform figure = canvas.transform * Transform::Of({}, 0, Vec2{1, 1} / kPixelsPerUnit);
    canvas.transform = figure;
    canvas.Use(*data_->picture, 1);
    const std::vector<Transform> transforms = PartTransforms();
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        const Part& part = data_->parts[i];
        const float alpha = PoseOf(part.name, part.alpha).alpha;
        // A part left out here still carries those that hang on it, as the transforms were worked
        // out for all. Its alpha, however, isn't passed on to them.
        if (alpha <= 0 || (!part.skin.empty() && part.skin != skin)) continue;
        canvas.transform = figure * transforms[i];
        canvas.Quad(part.rect, part.area, color.WithAlpha(color.a * alpha));
    }
}

}  // namespace engine
