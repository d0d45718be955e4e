#pragma once

#include <cstdint>
#include <stdexcept>
#include <string_view>

/// What a target does with one input. Any exception that escapes it is a finding.
/// A world that lasts from input to input is thread_local: a static one would outlive the list of worlds.
void Fuzz(std::string_view text);

inline void Require(bool holds, const char* promise) {
    if (!holds) throw std::logic_error(promise);
}

extern "C" [[gnu::used]] inline int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz({reinterpret_cast<const char*>(data), size});
    return 0;
}
