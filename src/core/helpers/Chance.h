#pragma once

#include <utility>
#include <vector>

#include "engine/Random.h"

// Random numbers and shuffles.
namespace GUtil {

/// From `min` up to but not including `max`, by the generator of the game's rules.
int Rand(int min, int max);
/// Seeds that generator from the wall clock.
void SRand();

/// The shuffles' own generator, seeded from the clock on first use.
engine::Random& this_rand();

template <class T>
void ShuffleList(std::vector<T>& list) {
    if (list.size() < 2) return;
    for (int i = std::ssize(list) - 1; i >= 0; --i) std::swap(list[i], list[this_rand().Range(0, i + 1)]);
}
std::vector<int> ShuffleNew_IntList(std::vector<int> list);
/// The numbers from 0 up to but not including `nMax`.
std::vector<int> ShuffleNumList(int nMax);

}  // namespace GUtil
