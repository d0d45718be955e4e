/*
 * Draws random numbers from two generators, so that shuffling does not disturb the sequence behind
 * `Rand`.
 */
#include "core/helpers/Chance.h"

#include <cmath>
#include <numeric>

#include "engine/scene/World.h"
#include "platform/Device.h"

namespace GUtil {
namespace {

std::int64_t WallMilliseconds() { return engine::World::current().device().clock.WallNow().EpochMilliseconds(); }

struct Shuffler {
    engine::Random random{std::uint64_t(WallMilliseconds())};
};

}  // namespace

int Rand(int min, int max) { return engine::World::current().random().Range(min, max); }
// The seed is in whole seconds, so two calls within the same rounded second restart the same
// sequence.
void SRand() { engine::World::current().random() = engine::Random(std::llrint(WallMilliseconds() / 1000.0)); }

engine::Random& this_rand() { return engine::World::current().Slot<Shuffler>().random; }

// The list is a copy, so the caller's order survives unless it is moved in.
std::vector<int> ShuffleNew_IntList(std::vector<int> list) {
    ShuffleList(list);
    return list;
}

std::vector<int> ShuffleNumList(int nMax) {
    // A negative `nMax` gives an empty list.
    std::vector<int> numbers(std::max(nMax, 0));
    std::iota(numbers.begin(), numbers.end(), 0);
    return ShuffleNew_IntList(std::move(numbers));
}

}  // namespace GUtil
