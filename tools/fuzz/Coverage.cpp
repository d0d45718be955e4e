// Turns the calls that g++ plants in watched code into the counters that libFuzzer steers by.
#include <cstdint>

namespace {

[[gnu::section("__libfuzzer_extra_counters"), gnu::used]] std::uint8_t counters[1 << 16];

}  // namespace

extern "C" {

/// Wrapped, because libFuzzer's own function of this name only refuses to work.
void __wrap___sanitizer_cov_trace_pc() {
    const auto address = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
    std::uint8_t& counter = counters[(address - reinterpret_cast<std::uintptr_t>(counters)) / 4 % sizeof counters];
    counter += counter < UINT8_MAX;
}

void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}
}
