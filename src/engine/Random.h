#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>

namespace engine {

/// A small generator that gives the same numbers for the same seed on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// A whole number from `min` up to but not including `max`; `min` when there is none.
    int Range(int min, int max);
    /// A whole number from `min` to `max`, both included, even at the top of the int range; `min` when there is none.
    /// Makes the same draw as `Range(min, max + 1)`.
    int Between(int min, int max);
    /// A number from `min` to `max`, both included.
    float Range(float min, float max);
    /// Decides the next draws, each as a fraction of its range: 0 is the lowest result and 1 the highest.
    void Force(std::initializer_list<double> fractions) { forced_.insert(forced_.end(), fractions); }

private:
    double NextFraction();

    std::uint64_t state_;
    std::deque<double> forced_;
};

/// Scrambles `value` so that neighbouring inputs give unrelated results.
constexpr std::uint64_t MixBits(std::uint64_t value) {
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
    value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
    return value ^ (value >> 31);
}

}  // namespace engine
