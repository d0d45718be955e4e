/*
 * Percent-encodes text byte by byte, leaving only letters, digits and four marks as they are.
 */
#include "platform/Http.h"

#include <fmt/format.h>

namespace platform {

std::string UrlEncode(std::string_view text) {
    constexpr std::string_view kUnreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string encoded;
    for (const char c : text) {
        if (kUnreserved.find(c) != kUnreserved.npos) {
            encoded += c;
        } else {
            // "é" in UTF-8 is C3 A9 and becomes "%C3%A9"; without the cast, such bytes could be
            // negative.
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

}  // namespace platform
