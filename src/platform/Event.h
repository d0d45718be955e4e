#pragma once

#include <string>

namespace platform {

inline constexpr char32_t kLeftShiftKey = U'⇧';
inline constexpr char32_t kMenuKey = U'☰';

/// One thing that the player or the system did.
struct Event {
    enum class Type {
        PointerDown,    ///< x, y in layout pixels from the top left
        PointerMove,    ///< x, y; sent only while the pointer is down
        PointerUp,      ///< x, y
        Wheel,          ///< x, y, and `wheel` notches, positive away from the player
        Back,           ///< the back key
        ShakeHeld,      ///< the shake key went down
        ShakeReleased,  ///< the shake key came up
        Acceleration,   ///< x, y, z in multiples of gravity
        Text,           ///< `text` was typed, in UTF-8
        Backspace,
        KeyDown,  ///< `key`, for the developer's test keys
        KeyUp,
        Background,
        Foreground,
        Quit,
    };

    Type type = Type::Quit;
    float x = 0, y = 0, z = 0;
    float wheel = 0;
    std::string text = {};
    /// A key's character in lower case, or one of the named keys.
    char32_t key = 0;
};

}  // namespace platform
