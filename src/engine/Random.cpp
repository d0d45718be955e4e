/*
 * Draws numbers from one 64-bit state that moves on by a fixed step and is scrambled for each
 * result, unless forced fractions are waiting, which go first.
 */
#include "engine/Random.h"

#include <algorithm>

namespace engine {

namespace {

/// One of the `count` whole numbers from `min` on, chosen by a fraction from 0 to 1.
int Pick(int min, std::int64_t count, double fraction) {
    const auto offset = static_cast<std::int64_t>(fraction * static_cast<double>(count));
    // A fraction of 1 would land one past the end, so the offset is capped: min 3 and count 4 give
    // 3 + min(4, 3) = 6.
    return static_cast<int>(min + std::min(offset, count - 1));
}

}  // namespace

int Random::Range(int min, int max) {
    // Drawn before the range is checked, so an empty range uses up a draw too.
    const double fraction = NextFraction();
    return max <= min ? min : Pick(min, std::int64_t{max} - min, fraction);
}

int Random::Between(int min, int max) {
    const double fraction = NextFraction();
    return max < min ? min : Pick(min, std::int64_t{max} - min + 1, fraction);
}

float Random::Range(float min, float max) { return min + (max - min) * static_cast<float>(NextFraction()); }

double Random::NextFraction() {
    if (!forced_.empty()) {
        const double fraction = forced_.front();
        forced_.pop_front();
        return fraction;
    }
    constexpr std::uint64_t kLargest = (std::uint64_t{1} << 53) - 1;
    state_ += 0x9e3779b97f4a7c15;
    return static_cast<double>(MixBits(state_) >> 11) / static_cast<double>(kLargest);
}

}  // namespace engine
