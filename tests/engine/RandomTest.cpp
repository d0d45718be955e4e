/*
 * Pins Between, whose range includes both its ends, by forced fractions and by comparison with
 * Range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/Random.h"

namespace engine {
namespace {

constexpr int kLowest = std::numeric_limits<int>::min();
constexpr int kHighest = std::numeric_limits<int>::max();

TEST(Random, BetweenTakesBothEndsAndTheTopOfTheIntRange) {
    struct Case {
        int min, max;
        double fraction;
        int drawn;
    };
    // Half of the six values from 1 to 6 is three steps up, hence 4. A fraction of 1.0 must yield
    // 6, not 7. With the ends reversed the first is returned.
    for (const Case& c : {Case{1, 6, 0.0, 1}, Case{1, 6, 0.5, 4}, Case{1, 6, 1.0, 6}, Case{5, 5, 0.7, 5},
                          Case{9, 2, 0.7, 9}, Case{kHighest - 1, kHighest, 1.0, kHighest},
                          Case{kLowest, kHighest, 0.0, kLowest}, Case{kLowest, kHighest, 1.0, kHighest}}) {
        Random random(1);
        random.Force({c.fraction});
        EXPECT_EQ(random.Between(c.min, c.max), c.drawn) << c.min << " to " << c.max << " at " << c.fraction;
    }
}

// Saves and seeded runs made before it existed must go on drawing the same numbers, wrong-way ranges included.
TEST(Random, BetweenDrawsWhatTheRangeOneHigherDraws) {
    Random between(42);
    Random range(42);
    for (int n = 0; n < 1000; ++n) {
        // Runs from -10 to 29, so some ranges end below their start of -3.
        const int max = n % 40 - 10;
        ASSERT_EQ(between.Between(-3, max), range.Range(-3, max + 1)) << "draw " << n;
    }
}

}  // namespace
}  // namespace engine
