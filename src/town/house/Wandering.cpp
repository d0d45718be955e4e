/*
 * Holds the rules of a stroll as functions that keep no state: where the town ends, where a hop
 * leads, when it is over and how a walker is tinted. The caller stores the hop and passes its dir
 * back in for the next one.
 */
#include "town/house/Wandering.h"

#include <array>

using engine::Vec2;

namespace {

constexpr engine::Rect kTown{{-500, -700}, {500, 100}};
constexpr int kShortestReach = 100;
constexpr int kLongestReach = 149;
constexpr int kLeastOffset = 50;
constexpr float kArrivalDistance = 5;
constexpr float kLongestWalk = 6;
constexpr float kHealthy = 0.7f;
constexpr float kWounded = 0.4f;
constexpr std::array colorArray{1.0f, 0.75f, 0.5f};

/// The new direction by the old one and a coin flip.
constexpr int kTurnAway[4][2] = {{3, 1}, {2, 0}, {1, 3}, {0, 2}};

}  // namespace

bool IsInsideTown(Vec2 position) {
    return position.x > kTown.min.x && position.x < kTown.max.x && position.y > kTown.min.y && position.y < kTown.max.y;
}

Hop NextHop(Vec2 position, int lastDir, engine::Random& random) {
    // Range leaves out its upper end, hence the + 1: reach runs from 100 to 149.
    const int reach = random.Range(kShortestReach, kLongestReach + 1);
    const bool inside = IsInsideTown(position);
    Hop hop;
    // Doubling this outside the town raises the speed only; the target below is still drawn from
    // the plain reach.
    hop.targetPosDistance = static_cast<float>(inside ? reach : 2 * reach);
    // The table always swaps left and right and leaves up or down to the coin: 0 (left, up)
    // becomes 3 or 1, both to the right.
    hop.dir = inside ? random.Range(0, 4) : kTurnAway[lastDir][random.Range(0, 2)];
    const auto xPos = static_cast<float>(random.Range(kLeastOffset, reach));
    const auto yPos = static_cast<float>(random.Range(kLeastOffset, reach));
    hop.targetPos = position + Vec2{hop.GoesRight() ? xPos : -xPos, hop.dir < 2 ? yPos : -yPos};
    return hop;
}

bool IsHopOver(const Hop& hop, Vec2 position, float seconds) {
    // The time limit ends a hop that never gets near its target, and the last test ends one that
    // would stay outside the town.
    return Distance(position, hop.targetPos) <= kArrivalDistance || seconds >= kLongestWalk ||
           (!IsInsideTown(position) && !IsInsideTown(hop.targetPos));
}

engine::Color WalkerTint(float hpRatio) {
    // The bounds belong to the lower step: exactly 0.7 gives 0.75, and exactly 0.4 gives 0.5.
    const float shade = colorArray[hpRatio > kHealthy ? 0 : hpRatio > kWounded ? 1 : 2];
    return {1, shade, shade};
}
