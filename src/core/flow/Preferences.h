#pragma once

namespace platform {
struct Device;
}

enum class LanguageType { Korean, English };

/// The player's switches, in the order of `User::bOption`.
enum class OptionType { Bgm, Sfx, Vibrate };

/// The language that the player chose, or else the device's.
LanguageType StoredOrDeviceLanguage(const platform::Device& device);
void StoreLanguage(const platform::Device& device, LanguageType language);
