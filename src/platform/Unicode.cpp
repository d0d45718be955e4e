/*
 * Converts between UTF-8, UTF-16 and UTF-32 by way of single code points: Take decodes one from
 * the front of the bytes, and Append encodes one at the end. Surrogates without a partner pass
 * through both as three-byte sequences. Malformed input never stops a conversion; it yields
 * replacement characters.
 */
#include "platform/Unicode.h"

#include <bit>

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kFirstPaired = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

// The upper six of 16 bits tell the kind of surrogate; the lower ten are payload.
bool IsSurrogate(char32_t unit, char32_t kind) { return (unit & 0xFC00) == kind; }
int EncodedLength(char32_t code) { return code < 0x80 ? 1 : code < 0x800 ? 2 : code < kFirstPaired ? 3 : 4; }

void Append(std::string& bytes, char32_t code) {
    const int length = EncodedLength(code);
    // Shifting leaves `length` one bits at the top of the low byte, and the cast to char drops the
    // rest. For U+00E9 the length is 2: 0x3FC0 | 3 gives C3, and the loop adds A9.
    const unsigned lead = length == 1 ? 0 : 0xFF00 >> length;
    bytes += char(lead | code >> 6 * (length - 1));
    for (int shift = 6 * (length - 2); shift >= 0; shift -= 6) bytes += char(0x80 | (code >> shift & 0x3F));
}

/// Takes the first character off `bytes`.
char32_t Take(std::string_view& bytes) {
    // `bytes` must not be empty.
    const unsigned char lead = bytes.front();
    bytes.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    // A single leading one marks a continuation byte, which cannot start a character. From here
    // on, a failure has consumed just the lead byte, so the next call looks at the following bytes
    // afresh.
    if (length == 1 || length > 4 || std::ssize(bytes) < length - 1) return kReplacement;
    char32_t code = lead & (0x7F >> length);
    for (const char byte : bytes.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (byte & 0x3F);
    }
    // The length test refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
    if (code > kLastCharacter || EncodedLength(code) != length) return kReplacement;
    bytes.remove_prefix(length - 1);
    return code;
}

}  // namespace

std::string ToUtf8(std::u16string_view units) {
    std::string bytes;
    bytes.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t code = units[i];
        if (IsSurrogate(code, kHighSurrogate) && i + 1 < units.size() && IsSurrogate(units[i + 1], kLowSurrogate)) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The increment skips the
            // low surrogate just used.
            code = kFirstPaired + ((code - kHighSurrogate) << 10) + (units[++i] - kLowSurrogate);
        }
        Append(bytes, code);
    }
    return bytes;
}

std::u16string ToUtf16(std::string_view bytes) {
    std::u16string units;
    units.reserve(bytes.size());
    while (!bytes.empty()) {
        const char32_t code = Take(bytes);
        if (code < kFirstPaired) {
            units += char16_t(code);
        } else {
            units += char16_t(kHighSurrogate + ((code - kFirstPaired) >> 10));
            // The offset 0x10000 has its low ten bits clear, so it need not be subtracted here.
            units += char16_t(kLowSurrogate + (code & 0x3FF));
        }
    }
    return units;
}

std::u32string ToUtf32(std::string_view bytes) {
    std::u32string characters;
    while (!bytes.empty()) characters += Take(bytes);
    return characters;
}

}  // namespace platform
