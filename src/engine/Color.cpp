/*
 * Turns hex digits into a colour, refusing other lengths and stray characters.
 */
#include "engine/Color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view digits) {
    if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) return Hex(value);
    // For "FF000080" the shift leaves FF0000, and the low byte, 128, gives alpha 0.502.
    return Hex(value >> 8).WithAlpha(static_cast<float>(value & 0xff) / 255);
}

}  // namespace engine
