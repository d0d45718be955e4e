#pragma once

#include <iosfwd>
#include <string_view>

#include "playtest/Driver.h"

namespace playtest {

/// Does what one line of a script says; throws Failure when it cannot.
void RunLine(Driver& driver, std::string_view line, std::ostream& output);

/// Runs a script to its end; the Failure that stops it names the script, the line and the reason.
void RunScript(Driver& driver, std::istream& script, std::string_view name, std::ostream& output);

}  // namespace playtest
