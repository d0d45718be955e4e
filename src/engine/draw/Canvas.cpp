#include "engine/draw/Canvas.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <utility>

#include "engine/scene/World.h"
#include "engine/ui/Panel.h"
#include "platform/Device.h"

namespace engine {
namespace {

Vec2 ToDevice(Vec2 point) { return {point.x + kScreenSize.x / 2, kScreenSize.y / 2 - point.y}; }

platform::Rgba ToBytes(Color color) {
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

/// The tree is walked once a frame, by when it has left the cache: asking for the objects a few steps ahead lets the
/// waits for them overlap.
void Prefetch(const void* object, std::size_t size) {
    constexpr std::size_t kCacheLine = 64;
    for (std::size_t offset = 0; offset < size; offset += kCacheLine) {
        __builtin_prefetch(static_cast<const char*>(object) + offset);
    }
}

/// Objects whose whole branch is passed over, sorted.
using Passed = std::span<const GameObject* const>;

/// Adds the object's placement when it has components, and gives what its children are placed in.
Placement Place(GameObject& object, const Placement& above, std::vector<Placement>& placements) {
    const float light = object.pose.brightness;
    Placement here{&object, above.transform * object.localTransform(), above.clip,
                   above.tint * Color(light, light, light, Clamp01(object.alpha * object.pose.alpha)),
                   object.depth().value_or(above.depth)};
    if (!object.components().empty()) placements.push_back(here);
    if (const Panel* panel = object.panel(); panel && panel->clips()) {
        here.clip = here.clip.Intersection(here.transform.Bounds(panel->clipRect()));
    }
    return here;
}

void PlaceChildren(const GameObject& parent, const Placement& above, Passed passed,
                   std::vector<Placement>& placements) {
    constexpr std::size_t kAhead = 4;
    // Most objects are hidden pages and pools, so they are passed over by the parent's list of flags.
    const std::vector<bool>& active = parent.childrenActive();
    const auto& children = parent.children();
    for (std::size_t index = 0; index < std::min(kAhead, active.size()); ++index) {
        if (active[index]) Prefetch(children[index].get(), sizeof(GameObject));
    }
    for (std::size_t index = 0; index < active.size(); ++index) {
        if (index + kAhead < active.size() && active[index + kAhead]) {
            Prefetch(children[index + kAhead].get(), sizeof(GameObject));
        }
        GameObject* object = children[index].get();
        if (!active[index] || (!passed.empty() && std::ranges::binary_search(passed, object))) continue;
        const Placement here = Place(*object, above, placements);
        if (!here.clip.empty()) PlaceChildren(*object, here, passed, placements);
    }
}

/// Orders the placements by depth, keeping the tree's order among equal depths as a stable sort does. A screen has
/// only a few depths, so each placement goes straight to its depth's place.
void SortByDepth(std::vector<Placement>& placements) {
    constexpr std::size_t kMostDepths = 16;
    if (std::ranges::is_sorted(placements, {}, &Placement::depth)) return;
    std::vector<int> depths;
    for (const Placement& placement : placements) {
        if (std::ranges::find(depths, placement.depth) != depths.end()) continue;
        if (depths.size() == kMostDepths) {
            std::ranges::stable_sort(placements, {}, &Placement::depth);
            return;
        }
        depths.push_back(placement.depth);
    }
    std::ranges::sort(depths);
    const auto rank = [&depths](int depth) { return std::size_t(std::ranges::find(depths, depth) - depths.begin()); };
    std::array<std::size_t, kMostDepths + 1> next{};
    for (const Placement& placement : placements) ++next[rank(placement.depth) + 1];
    for (std::size_t index = 1; index < next.size(); ++index) next[index] += next[index - 1];
    std::vector<Placement> sorted(placements.size());
    for (const Placement& placement : placements) sorted[next[rank(placement.depth)]++] = placement;
    placements = std::move(sorted);
}

/// What a walk of everything would put before the cover: a branch all of whose depths lie below the cover's, or one
/// before it in the tree that reaches the cover's depth at most, as equal depths keep the tree's order.
struct Beneath {
    int coverDepth = 0;
    bool before = true;

    bool Holds(int highestDepth) const { return highestDepth < coverDepth || (before && highestDepth == coverDepth); }
};

/// Adds the largest branches at or below `object` that lie beneath the cover, and gives the highest depth at which
/// anything shown in its branch may draw, wherever it lies and whatever clips it.
int GatherBeneath(const GameObject& object, int inherited, const Beneath& beneath,
                  std::vector<const GameObject*>& branches) {
    const int own = object.depth().value_or(inherited);
    const std::size_t mark = branches.size();
    int highest = own;
    const std::vector<bool>& active = object.childrenActive();
    for (std::size_t index = 0; index < active.size(); ++index) {
        if (active[index])
            highest = std::max(highest, GatherBeneath(*object.children()[index], own, beneath, branches));
    }
    if (beneath.Holds(highest)) {
        branches.resize(mark);
        branches.push_back(&object);
    }
    return highest;
}

/// The branches off the path down to `cover` that draw nothing that a walk of everything would put after it, sorted.
std::vector<const GameObject*> BranchesBeneath(const World& world, const GameObject& cover) {
    std::vector<const GameObject*> path{&cover};
    while (const GameObject* above = path.back()->parent()) path.push_back(above);
    std::ranges::reverse(path);
    Beneath beneath;
    for (const GameObject* object : path) beneath.coverDepth = object->depth().value_or(beneath.coverDepth);

    std::vector<const GameObject*> branches;
    const auto lookAt = [&](const GameObject& parent, const GameObject* branch, int inherited) {
        const std::vector<bool>& active = parent.childrenActive();
        beneath.before = branch != nullptr;
        for (std::size_t index = 0; index < active.size(); ++index) {
            const GameObject& child = *parent.children()[index];
            if (&child == branch) {
                beneath.before = false;
            } else if (active[index]) {
                GatherBeneath(child, inherited, beneath, branches);
            }
        }
    };
    const GameObject* parent = &world.root();
    int inherited = 0;
    for (const GameObject* branch : path) {
        lookAt(*parent, branch, inherited);
        inherited = branch->depth().value_or(inherited);
        parent = branch;
    }
    lookAt(cover, nullptr, inherited);
    std::ranges::sort(branches);
    return branches;
}

/// The shown objects in the order of a walk of the tree, each with the entry of its parent, for as long as the tree
/// keeps the shape in which they were listed: a frame then goes down one list instead of every object's children,
/// which costs far less in a tree that has left the cache since the last frame.
struct ShownObjects {
    struct Entry {
        GameObject* object;
        /// Negative for a top-level object.
        int parent;
    };

    std::vector<Entry> entries;
    bool listed = false;
    std::uint64_t shape = 0;
    /// The tree's shape when it was last placed, listed or not.
    std::optional<std::uint64_t> placedShape;
    std::vector<const GameObject*> passed;
    /// What each entry's children are placed in, and whether they are clipped away, kept from frame to frame.
    std::vector<Placement> inside;
    std::vector<bool> clippedAway;
};

struct ShownLists {
    ShownObjects lists[2];
};

void ListShown(const GameObject& parent, int parentEntry, Passed passed, std::vector<ShownObjects::Entry>& entries) {
    const std::vector<bool>& active = parent.childrenActive();
    for (std::size_t index = 0; index < active.size(); ++index) {
        GameObject* object = parent.children()[index].get();
        if (!active[index] || (!passed.empty() && std::ranges::binary_search(passed, object))) continue;
        entries.push_back({object, parentEntry});
        ListShown(*object, int(entries.size() - 1), passed, entries);
    }
}

}  // namespace

std::vector<Placement> PlaceTree(World& world, Passed passed) {
    // A frame that passes over branches and one that walks everything come by turns, so each keeps a list.
    ShownObjects& shown = world.Slot<ShownLists>().lists[passed.empty() ? 0 : 1];
    const std::uint64_t shape = world.shapeVersion();
    if (!shown.listed || shown.shape != shape || !std::ranges::equal(shown.passed, passed)) {
        // A tree that changes its shape from frame to frame, as a list that is being scrolled does, is walked as it
        // is; it is listed once it keeps still.
        if (std::exchange(shown.placedShape, shape) != shape) {
            shown.listed = false;
            std::vector<Placement> placements;
            placements.reserve(shown.entries.size());
            PlaceChildren(world.root(), {}, passed, placements);
            SortByDepth(placements);
            return placements;
        }
        shown.entries.clear();
        ListShown(world.root(), -1, passed, shown.entries);
        shown.listed = true;
        shown.shape = world.shapeVersion();
        shown.passed.assign(passed.begin(), passed.end());
    }
    constexpr std::size_t kAhead = 8;
    const std::vector<ShownObjects::Entry>& entries = shown.entries;
    shown.inside.resize(entries.size());
    shown.clippedAway.assign(entries.size(), false);
    std::vector<Placement> placements;
    placements.reserve(entries.size());
    const Placement top;
    for (std::size_t index = 0; index < entries.size(); ++index) {
        if (index + kAhead < entries.size()) Prefetch(entries[index + kAhead].object, sizeof(GameObject));
        const auto [object, parent] = entries[index];
        if (parent >= 0 && shown.clippedAway[std::size_t(parent)]) {
            shown.clippedAway[index] = true;
            continue;
        }
        Placement& here = shown.inside[index];
        here = Place(*object, parent >= 0 ? shown.inside[std::size_t(parent)] : top, placements);
        shown.clippedAway[index] = here.clip.empty();
    }
    SortByDepth(placements);
    return placements;
}

namespace {

/// How often the walk goes through what lies beneath a screen that covers everything, which it otherwise passes over:
/// often enough for the pictures there to stay loaded, and to be asked for soon after they appear.
constexpr int kFramesBetweenWholeWalks = 15;

/// What the last frame found of the object whose drawing covered the whole frame, the last one to.
struct Covering {
    /// Only ever compared, never followed: it may be gone.
    const GameObject* object = nullptr;
    int framesSinceWholeWalk = 0;
    /// The branches beneath `beneathOf` (see BranchesBeneath), which hold while the tree keeps `beneathShape`. Only
    /// ever compared, too.
    std::vector<const GameObject*> beneath;
    const GameObject* beneathOf = nullptr;
    std::uint64_t beneathShape = 0;
    /// The tree's shape in the last frame: branches are only looked for once it keeps still.
    std::uint64_t lastShape = 0;
};

/// Draws the placements from `first` on, and tells which was the last whose drawing covered the whole frame.
const GameObject* DrawFrom(World& world, const std::vector<Placement>& placements, std::size_t first) {
    constexpr std::size_t kAhead = 2, kComponentBytes = 256;
    Canvas canvas(world);
    const platform::Renderer& renderer = canvas.renderer();
    const GameObject* cover = nullptr;
    for (std::size_t index = first; index < placements.size(); ++index) {
        if (index + kAhead < placements.size()) {
            for (const auto& component : placements[index + kAhead].object->components()) {
                Prefetch(component.get(), kComponentBytes);
            }
        }
        const Placement& placement = placements[index];
        if (placement.tint.a <= 0 || !placement.object->widget()) continue;
        const int covers = renderer.Covers();
        for (const auto& component : placement.object->components()) {
            Widget* widget = component->AsWidget();
            if (!widget || !widget->enabled() || widget->color.a <= 0) continue;
            canvas.SetClip(placement.clip);
            canvas.transform = placement.transform;
            canvas.tint = placement.tint;
            widget->Draw(canvas);
        }
        // Only what the renderer was given can be seen to cover anything.
        canvas.Flush();
        if (renderer.Covers() != covers) cover = placement.object;
    }
    canvas.Flush();
    return cover;
}

}  // namespace

// Most screens lie over others, which go on moving unseen beneath them, and whatever the renderer is given before
// the quad that covers the whole frame, it forgets. So a frame starts where the last one was covered, and when
// nothing covers it from there on after all, it is drawn again from the back. Drawing has no effect on what is drawn
// after it, but for keeping its pictures loaded, which every few frames a walk of everything sees to.
//
// While the tree keeps its shape, what comes before the cover stays before it, so such a frame does not even place the
// branches that lie wholly beneath the cover.
void DrawTree(World& world) {
    Covering& covering = world.Slot<Covering>();
    const std::uint64_t shape = world.shapeVersion();
    const bool fromCover = covering.object && ++covering.framesSinceWholeWalk < kFramesBetweenWholeWalks;
    bool passing = fromCover && covering.beneathOf == covering.object && covering.beneathShape == shape &&
                   !covering.beneath.empty();
    std::vector<Placement> placements = PlaceTree(world, passing ? Passed(covering.beneath) : Passed());
    std::optional<std::size_t> start;
    if (fromCover) {
        const auto found = std::ranges::find(placements, covering.object, &Placement::object);
        if (found != placements.end()) start = std::size_t(found - placements.begin());
    }
    if (passing && !start) {
        placements = PlaceTree(world);
        passing = false;
    }
    const std::size_t first = start.value_or(0);
    if (first == 0 && !passing) covering.framesSinceWholeWalk = 0;
    covering.object = DrawFrom(world, placements, first);
    if ((first > 0 || passing) && !covering.object) {
        world.device().renderer.RestartFrame();
        if (passing) placements = PlaceTree(world);
        passing = false;
        covering.object = DrawFrom(world, placements, 0);
        covering.framesSinceWholeWalk = 0;
    }
    if (covering.object && !passing && shape == covering.lastShape &&
        (covering.beneathOf != covering.object || covering.beneathShape != shape)) {
        covering.beneath = BranchesBeneath(world, *covering.object);
        covering.beneathOf = covering.object;
        covering.beneathShape = shape;
    }
    covering.lastShape = shape;
}

namespace {

/// The vertices gathered for the renderer.
struct CanvasVertices {
    std::vector<platform::Vertex> vertices;
};

}  // namespace

Canvas::Canvas(World& world)
    : resources_(world.resources()),
      renderer_(world.device().renderer),
      pixelScale_(renderer_.PixelScale()),
      vertices_(world.Slot<CanvasVertices>().vertices) {
    vertices_.clear();
}

Vec2 Canvas::Snapped(Vec2 point) const {
    const Vec2 pixel = ToDevice(transform * point) * pixelScale_;
    const Vec2 error = Vec2{std::round(pixel.x) - pixel.x, pixel.y - std::round(pixel.y)} / pixelScale_;
    // Compared by their bits, so that the inverse is always the one that this transform gives.
    static_assert(sizeof(Transform) == 6 * sizeof(float));
    if (!inverted_ || std::memcmp(&invertedFrom_, &transform, sizeof(Transform)) != 0) {
        inverted_ = true;
        invertedFrom_ = transform;
        inverse_ = transform.Inverse();
    }
    return point + inverse_.Direction(error);
}

void Canvas::Use(const Picture& picture, float scale, bool additive) {
    Use(resources_.Texture(picture, magnification() * scale), additive);
}

void Canvas::Use(platform::TextureId texture, bool additive) {
    if (texture == texture_ && additive == additive_) return;
    Flush();
    texture_ = texture;
    additive_ = additive;
}

void Canvas::Quad(const Rect& rect, const Rect& area, Color top, Color bottom) {
    if (transform.Bounds(rect).Intersection(clip_).empty()) return;
    const platform::Rgba upper = ToBytes(top * tint), lower = top == bottom ? upper : ToBytes(bottom * tint);
    Corner({rect.min.x, rect.max.y}, {area.min.x, area.max.y}, upper);
    Corner(rect.max, area.max, upper);
    Corner({rect.max.x, rect.min.y}, {area.max.x, area.min.y}, lower);
    Corner(rect.min, area.min, lower);
}

void Canvas::Corner(Vec2 point, Vec2 pictureFraction, Color color) {
    Corner(point, pictureFraction, ToBytes(color * tint));
}

void Canvas::Corner(Vec2 point, Vec2 pictureFraction, platform::Rgba tinted) {
    const Vec2 at = ToDevice(transform * point);
    vertices_.push_back({at.x, at.y, pictureFraction.x, 1 - pictureFraction.y, tinted});
}

void Canvas::SetClip(const Rect& clip) {
    if (clip == clip_) return;
    Flush();
    clip_ = clip;
    if (clip == kScreenRect) return renderer_.SetClip(std::nullopt);
    const Vec2 corner = ToDevice({clip.min.x, clip.max.y});
    renderer_.SetClip(platform::Rect{corner.x, corner.y, clip.size().x, clip.size().y});
}

// Quads without a texture are those of a picture that could not be read; they are left out.
void Canvas::Flush() {
    if (!vertices_.empty() && texture_ != platform::kNoTexture) {
        renderer_.DrawQuads(texture_, vertices_, additive_ ? platform::Blend::Additive : platform::Blend::Normal);
    }
    vertices_.clear();
}

}  // namespace engine
