#pragma once

#include <stdexcept>

namespace playtest {

/// The game did not do, or could not be made to do, what was asked.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace playtest
