/*
 * Judges by the environment and the socket's file, without connecting, whether a session bus
 * exists, and otherwise sets an address that HasSessionBus itself reads as none.
 */
#include "platform/desktop/SessionBus.h"

#include <cstdlib>
#include <filesystem>
#include <string_view>

namespace platform {
namespace {

constexpr std::string_view kNoBus = "disabled:";

}  // namespace

bool HasSessionBus() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return address != kNoBus;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code absent;
    // With an error code, a missing socket answers false instead of throwing.
    return runtime && std::filesystem::is_socket(std::filesystem::path(runtime) / "bus", absent);
}

void StartNoSessionBus() {
    if (!HasSessionBus()) setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus.data(), 1);
}

}  // namespace platform
