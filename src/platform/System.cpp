#include "platform/System.h"

#include <algorithm>

namespace platform {

bool IsEuCountry(std::string_view country) {
    // Must stay in ascending order, or the binary search misses entries.
    constexpr std::string_view kMembers[] = {"AT", "BE", "BG", "CY", "CZ", "DE", "DK", "EE", "ES",
                                             "FI", "FR", "GR", "HR", "HU", "IE", "IT", "LT", "LU",
                                             "LV", "MT", "NL", "PL", "PT", "RO", "SE", "SI", "SK"};
    return std::ranges::binary_search(kMembers, country);
}

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace platform
