#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

/// `value` held to what an int can store.
constexpr int Saturate(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// A sum that stops at the ends of the int range instead of wrapping.
constexpr int SaturatingAdd(int a, int b) { return Saturate(std::int64_t{a} + b); }

/// A running total that reads as an int and stops at the largest one.
class Counter {
public:
    constexpr Counter(int value = 0) : mValue(value) {}
    constexpr operator int() const { return mValue; }

    constexpr Counter& operator+=(int amount) { return *this = SaturatingAdd(mValue, amount); }
    constexpr Counter& operator++() { return *this += 1; }
    constexpr void operator++(int) { *this += 1; }
    /// For counters that keep a best value.
    constexpr void RaiseTo(int value) { mValue = std::max(mValue, value); }

private:
    int mValue;
};

/// One counter for each kind of something, indexed by the kind's number or enumerator.
/// A kind outside the array is not counted and reads as 0.
template <int Size>
class Counters {
public:
    Counter& operator[](auto kind) { return Holds(kind) ? mCounters[static_cast<int>(kind)] : (mUncounted = 0); }
    int operator[](auto kind) const { return Holds(kind) ? int{mCounters[static_cast<int>(kind)]} : 0; }

    auto begin() { return mCounters.begin(); }
    auto end() { return mCounters.end(); }

private:
    static bool Holds(auto kind) { return static_cast<int>(kind) >= 0 && static_cast<int>(kind) < Size; }

    std::array<Counter, Size> mCounters;
    Counter mUncounted;
};
