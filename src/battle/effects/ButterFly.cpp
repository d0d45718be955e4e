/*
 * Moves the object toward one waypoint at a time and starts over after the last.
 */
#include "battle/effects/ButterFly.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"

namespace {

constexpr float kSpeed = 100;
constexpr float kNearEnough = 10;

}  // namespace

void ButterFly::Load(const engine::Attributes& attributes) { attributes.Read("path", vPos); }

void ButterFly::Update() {
    engine::Vec2& position = object().position;
    object().mirrored = position.x <= vLastPos.x;
    // The frame that finds the path used up only resets the index; an empty path ends here every
    // time, so `vPos` is never indexed.
    if (currentNum >= std::ssize(vPos)) {
        vLastPos = position;
        currentNum = 0;
    } else if (Distance(position, vPos[currentNum]) <= kNearEnough) {
        vLastPos = position;
        ++currentNum;
    } else {
        position = MoveTowards(position, vPos[currentNum], kSpeed * world().deltaTime());
    }
}
