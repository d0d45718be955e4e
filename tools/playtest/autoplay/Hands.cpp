/*
 * Finds buttons in the object tree and works them at a player's pace. Rest spaces the moves,
 * TryTap makes a single attempt, and Await repeats an attempt until it succeeds, clearing popups
 * in between. Press and PressInList are Await with a tap as the condition. A tap is made only
 * where the input system would really hit the object, so a covered button counts as one that is
 * not there yet.
 */
#include "playtest/autoplay/Hands.h"

#include <fmt/format.h>

#include "engine/ui/Input.h"
#include "engine/ui/ScrollView.h"

namespace playtest {
namespace {

using engine::GameObject;

constexpr int kFramesPerMove = engine::kStepsPerSecond / Hands::kMovesPerSecond;
// Await spends two moves on each try, so this patience lasts about 40 seconds.
constexpr int kPatienceInMoves = 20 * Hands::kMovesPerSecond;
constexpr double kScrollSeconds = 0.5;
/// The share of a list's height that one drag covers.
constexpr float kScrollShare = 0.3f;

/// The way out of everything that opens by itself. A question is declined, and so is an ad.
constexpr std::string_view kPopupButtons[] = {
    "TutorialBack",
    "RankUpPopup/ConfirmButton",
    "RankUpItemGetPopup/ConfirmButton",
    "ItemGetPopup/ConfirmButton",
    "CommonPopup/Popup/CancelButton",
    "CommonPopup/Popup/ConfirmButton",
    "ReviewPopup/Button/CancelButton",
    "UpgradeResultPopup/Button/ButtonImg",
    "LisaPopup/Button",
    "NewWorldPopup/PopupBack/ConfirmButton",
    "RoullettePopup/Buttons/ButtonConfirm",
};

// Compares whole names from the object upwards. "Popup/ConfirmButton" needs a ConfirmButton right
// below a Popup; an object named Button matches the end of the text, but "Confirm" is left without
// a slash, and it is refused.
bool PathEndsWith(const GameObject* object, std::string_view pathEnd) {
    for (; object && pathEnd.ends_with(object->name); object = object->parent()) {
        pathEnd.remove_suffix(object->name.size());
        if (pathEnd.empty()) return true;
        if (!pathEnd.ends_with('/')) return false;
        pathEnd.remove_suffix(1);
    }
    return false;
}

/// The first active object at or below `top` that `wanted` accepts.
GameObject* FindBelow(GameObject& top, const auto& wanted) {
    // An inactive object hides all that is below it, so nothing there is searched.
    if (!top.activeSelf()) return nullptr;
    if (wanted(top)) return &top;
    for (const auto& child : top.children()) {
        if (GameObject* found = FindBelow(*child, wanted)) return found;
    }
    return nullptr;
}

/// The wheel's second spin costs an ad, and its button shows that.
bool AsksForAd(GameObject& button) {
    const GameObject* icon = button.name == "ButtonConfirm" ? button.Find("Icon") : nullptr;
    return icon && icon->activeSelf();
}

}  // namespace

// The object must have a Collider; Reaches tests for one before it asks for the area.
engine::Rect AreaOf(const GameObject& object) {
    return object.worldTransform().Bounds(object.GetComponent<engine::Collider>()->area());
}

void Hands::Quit(double secondsAway) {
    // Frames are counted anew after a restart, so the old count is saved while its world is still
    // there, and the last move goes back to 0.
    mEarlierFrames += mDriver.world().frameCount();
    mLastMove = 0;
    mDriver.Stop();
    mDriver.Away(secondsAway);
    mDriver.Start(false);
}

void Hands::Rest() {
    // Takes at least one step, so the game can react even after a long drag that has already used
    // up the time of the move.
    do {
        mDriver.Step();
    } while (mDriver.world().frameCount() < mLastMove + kFramesPerMove);
    mLastMove = mDriver.world().frameCount();
}

GameObject* Hands::Find(std::string_view pathEnd) const {
    return FindBelow(mDriver.world().root(), [pathEnd](const GameObject& object) {
        return PathEndsWith(&object, pathEnd) && object.GetComponent<engine::Collider>();
    });
}

bool Hands::Reaches(const GameObject* object) const {
    if (!object || !object->GetComponent<engine::Collider>()) return false;
    // Asks what a finger on the middle would hit: if a popup lies over the object, the answer is
    // the popup, and the object is out of reach.
    const engine::Collider* hit = mDriver.world().input().HitTest(AreaOf(*object).center());
    return hit && &hit->object() == object;
}

bool Hands::CanTouch(std::string_view pathEnd) const { return Reaches(Find(pathEnd)); }
bool Hands::TryTap(std::string_view pathEnd) { return TryTap(Find(pathEnd)); }

bool Hands::TryTap(GameObject* object) {
    if (!Reaches(object)) return false;
    mDriver.Tap(AreaOf(*object).center());
    return true;
}

bool Hands::ClearPopup() {
    // One walk through the tree finds every button, and the taps then follow the order of the
    // list. That is why a question is cancelled, while a notice without a cancel button is
    // confirmed.
    GameObject* buttons[std::size(kPopupButtons)] = {};
    mDriver.world().root().Visit(false, [&](GameObject& object) {
        for (std::size_t n = 0; n < std::size(kPopupButtons); ++n) {
            if (PathEndsWith(&object, kPopupButtons[n])) buttons[n] = &object;
        }
    });
    for (GameObject* button : buttons) {
        // A missing cancel button is null, which TryTap turns down. One tap ends the call, as it
        // is the whole move.
        if (button && TryTap(AsksForAd(*button) ? button->Find("../ButtonCancel") : button)) return true;
    }
    return false;
}

void Hands::Await(std::string_view what, const std::function<bool()>& done) {
    for (int movesLeft = kPatienceInMoves; movesLeft > 0; --movesLeft) {
        // Nobody works a menu as fast as they hit a monster.
        Rest();
        Rest();
        // After a popup was tapped, the condition waits for the next round, when the screen has
        // settled. It may itself be a tap, so it is not asked again once it has come true.
        if (!ClearPopup() && done()) return;
    }
    throw Lost(fmt::format("waited in vain for {} on this screen:\n{}", what, mDriver.DescribeScreen()));
}

void Hands::Press(std::string_view pathEnd) {
    Await(pathEnd, [&] { return TryTap(pathEnd); });
}

// Direction and count outlast the single tries, so the search goes on where the last drag left
// off.
void Hands::PressInList(std::string_view list, const Wanted& wanted) {
    float direction = 1;
    int drags = 0;
    Await(fmt::format("an entry of {}", list), [&] {
        GameObject* top = FindBelow(mDriver.world().root(), [&](GameObject& object) { return object.name == list; });
        const auto* view = top ? top->GetComponentInChildren<engine::ScrollView>(false) : nullptr;
        if (!view) return false;
        GameObject* entry = FindBelow(*top, wanted);
        if (TryTap(entry)) return true;

        const engine::Rect area = AreaOf(view->object());
        // An entry that exists but is out of reach is pulled towards the middle of the list.
        if (entry) direction = AreaOf(*entry).center().y > area.center().y ? -1 : 1;
        // Without any entry in sight the list is dragged one way for half the patience, then the
        // other way once.
        if (!entry && ++drags == kPatienceInMoves / 2) direction = -direction;
        // In a list 1000 high a drag covers 300, from 150 on one side of the middle to 150 on the
        // other.
        const engine::Vec2 half{0, direction * area.size().y * kScrollShare / 2};
        mDriver.Drag(area.center() - half, area.center() + half, kScrollSeconds);
        return false;
    });
}

}  // namespace playtest
