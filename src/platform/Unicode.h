#pragma once

#include <string>
#include <string_view>

namespace platform {

/// UTF-8 in which a lone surrogate is encoded like any other unit, so that every 16-bit string comes back whole.
std::string ToUtf8(std::u16string_view units);
/// The inverse of ToUtf8; a byte that is no part of a sequence becomes U+FFFD.
std::u16string ToUtf16(std::string_view bytes);
std::u32string ToUtf32(std::string_view bytes);

}  // namespace platform
