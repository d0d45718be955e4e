/*
 * Works out from the object tree what shows in the current frame and what a finger would meet
 * there. The constructor walks the tree once through Look, which carries the transform and the
 * clip down, brings the areas taken back up, and fills mSights with each parent ahead of its
 * children. The queries then read that list and leave it to the engine's own hit tests to say who
 * takes a touch. The list holds bare pointers into the tree, so a Screen is of no use once the
 * world has changed.
 */
#include "playtest/Screen.h"

#include <fmt/format.h>

#include "engine/draw/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "playtest/Failure.h"

namespace playtest {
namespace {

using engine::Collider;
using engine::GameObject;
using engine::Rect;

/// The text on one line, with a space for each line break; empty for an object that shows none.
std::string TextOf(const GameObject& object) {
    const auto* label = object.GetComponent<engine::Label>();
    if (!label || !label->enabled() || label->color.a <= 0) return {};
    std::string text = label->plainText();
    std::ranges::replace(text, '\n', ' ');
    // For a text of spaces alone the search gives npos, which clears it. The next search then
    // gives npos as well, and npos + 1 wraps to 0, which is a valid place to erase from in an
    // empty string.
    text.erase(0, text.find_first_not_of(' '));
    return text.erase(text.find_last_not_of(' ') + 1);
}

bool Matches(const GameObject& object, std::string_view target) {
    // A bare pair of quotes matches nothing; otherwise it would name every object without a text.
    if (target.starts_with('"')) return target.size() > 2 && '"' + TextOf(object) + '"' == target;
    // The slash put before both sides makes whole names match: "Menu/Play" finds "Root/Menu/Play"
    // but not "Root/SubMenu/Play". The test of the name comes first, as it spares building the
    // path for most objects.
    return target.ends_with(object.name) && ('/' + object.path()).ends_with('/' + std::string(target));
}

/// In the object's own space; nothing for one that only groups others.
std::optional<Rect> OwnArea(const GameObject& object) {
    // A collider's area goes before the widget's, as it is the part that takes the touch.
    const auto* collider = object.GetComponent<Collider>();
    if (collider && !collider->area().empty()) return collider->area();
    if (object.widget() && !object.widget()->rect().empty()) return object.widget()->rect();
    return std::nullopt;
}

// An object is within itself. The walk ends at null when it has passed the root without meeting
// the ancestor.
bool IsWithin(const GameObject* object, const GameObject& ancestor) {
    while (object && object != &ancestor) object = object->parent();
    return object != nullptr;
}

bool AreKin(const GameObject& a, const GameObject& b) { return IsWithin(&a, b) || IsWithin(&b, a); }

bool DrawsAnything(GameObject& object) {
    return std::ranges::any_of(object.GetComponentsInChildren<engine::Widget>(false), [](const engine::Widget* widget) {
        // A plain Widget only has a place and a size; a class derived from it is taken to draw,
        // unless it is fully clear.
        return typeid(*widget) != typeid(engine::Widget) && widget->color.a > 0;
    });
}

// Measured in the collider's own space, so the scale of the object is left out.
float SurfaceOf(const Collider& collider) { return collider.area().size().x * collider.area().size().y; }

}  // namespace

Screen::Screen(engine::World& world) : mWorld(world) {
    for (const auto& object : world.root().children()) Look(*object, {}, engine::kScreenRect);
}

/// Notes what shows of an object and below it. Gives the area taken: empty when out of sight, nothing when shapeless.
std::optional<Rect> Screen::Look(GameObject& object, const engine::Transform& above, Rect clip) {
    if (!object.activeSelf()) return std::nullopt;
    // An empty area, unlike nothing, tells the parent that something is here but out of sight. The
    // children are not looked at, as they fade with their parent.
    if (object.alpha * object.pose.alpha <= 0) return Rect{};
    const engine::Transform transform = above * object.localTransform();
    // The object's area may depend on its children, so it is noted after them but put in before
    // them. With three sights so far, two children land at 3 and 4, and the parent put in at 3
    // moves them to 4 and 5.
    const std::size_t place = mSights.size();
    std::optional<Rect> area = OwnArea(object);
    if (area) area = transform.Bounds(*area).Intersection(clip);

    if (const engine::Panel* panel = object.panel(); panel && panel->clips()) {
        // Narrows the clip for the children alone: the panel's own area was cut above by the clip
        // it was given.
        clip = clip.Intersection(transform.Bounds(panel->clipRect()));
    }
    std::optional<Rect> below;
    for (const auto& child : object.children()) {
        const auto taken = Look(*child, transform, clip);
        if (!below || below->empty()) {
            // Takes over an empty area too. A group whose shaped children are all out of sight is
            // then out of sight itself, while one with no shaped child keeps nothing and is judged
            // by its origin.
            below = taken ? taken : below;
        } else if (taken && !taken->empty()) {
            below = below->Union(*taken);
        }
    }
    if (!area) area = below;

    // A shapeless object shows when its origin lies in the clip. It is noted with an area of no
    // size there, yet nothing is returned, so it does not stretch its parent.
    if (area ? !area->empty() : clip.Contains(transform.origin)) {
        mSights.insert(mSights.begin() + place, {&object, area.value_or(Rect::Around(transform.origin, {}))});
    }
    return area;
}

std::vector<Screen::Sight> Screen::Find(std::string_view target) const {
    std::vector<Sight> found;
    for (const Sight& sight : mSights) {
        if (Matches(*sight.object, target)) found.push_back(sight);
    }
    return found;
}

/// Whether `hit` takes a touch that was meant for `target`.
bool Screen::Covers(GameObject& hit, const GameObject& target) const {
    // A touch that meets a parent or a child of the target counts as meeting the target.
    if (AreKin(hit, target)) return false;
    // A caption such as "Touch To Start" may lie under a clear sheet that takes the touch for it.
    if (!target.GetComponentInParent<Collider>() && !DrawsAnything(hit)) return false;
    const auto placements = engine::PlaceTree(mWorld);
    const auto hitPlace = std::ranges::find(placements, &hit, &engine::Placement::object);
    // The hit covers the target only if no part of the target is placed after it. A hit that is
    // not among the placements leaves nothing to search, and so counts as covering.
    return std::none_of(hitPlace, placements.end(), [&](const auto& later) { return IsWithin(later.object, target); });
}

engine::Vec2 Screen::TouchPoint(std::string_view target) const {
    // Thrown only when no sight will do, with the last cover found as the reason if there was one.
    std::string trouble = fmt::format("{} is not visible", target);
    std::optional<engine::Vec2> best;
    float bestSurface = 0;
    for (const Sight& sight : Find(target)) {
        const Collider* hit = mWorld.input().HitTest(sight.area.center());
        if (hit && Covers(hit->object(), *sight.object)) {
            trouble = fmt::format("{} is covered by {}", target, hit->object().path());
            continue;
        }
        // Of a title and a button with the same text, the button is meant: the smallest collider of its own wins.
        const float surface = hit && AreKin(hit->object(), *sight.object) ? SurfaceOf(*hit) : INFINITY;
        // A sight whose middle meets no collider of its own has an infinite surface, so it is
        // taken only while there is no other. A title is thus given up for a button of 200 by 80,
        // with 16,000, and of two equal ones the first in the tree stays.
        if (best && surface >= bestSurface) continue;
        best = sight.area.center();
        bestSurface = surface;
    }
    if (!best) throw Failure(trouble);
    return *best;
}

std::vector<Screen::Sight> Screen::Tappable() const {
    std::vector<Sight> tappable;
    const std::vector<engine::Placement> placements = engine::PlaceTree(mWorld);
    for (const Sight& sight : mSights) {
        const Collider* collider = sight.object->GetComponent<Collider>();
        // A plain Collider on the UI layer only keeps touches from what lies behind it. On other
        // layers it counts as something to tap.
        if (!collider || (typeid(*collider) == typeid(Collider) && sight.object->layer == engine::kUiLayer)) continue;
        if (const auto* button = dynamic_cast<const engine::Button*>(collider); button && !button->interactable())
            continue;
        // Only the collider that the ray meets at the middle is listed, so one that is covered
        // there is left out.
        if (engine::Input::Raycast(placements, sight.area.center(), std::nullopt) == collider)
            tappable.push_back(sight);
    }
    return tappable;
}

std::string Screen::Describe() const {
    std::string lines;
    for (const Sight& sight : mSights) {
        const std::string text = TextOf(*sight.object);
        if (!text.empty()) lines += fmt::format("label {} \"{}\"\n", sight.object->path(), text);
    }
    // The points are rounded and in layout space, as the script's `tap` takes them.
    for (const auto& [object, area] : Tappable()) {
        lines += fmt::format("tap {} at {} {}\n", object->path(), std::lround(area.center().x),
                             std::lround(area.center().y));
    }
    return lines;
}

}  // namespace playtest
