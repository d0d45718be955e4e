#pragma once

#include "platform/Store.h"

/// The flag that says that the player has accepted the terms and the privacy policy.
inline constexpr const char* kConsentFlag = "AccessTerms";

inline bool HasConsented(const platform::Store& store) { return store.Has(kConsentFlag); }
