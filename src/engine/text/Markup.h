#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"

namespace engine {

/// One character or inline sprite of a text, with the markup that is in force for it.
struct Letter {
    char32_t character = 0;
    std::optional<int> sprite;
    std::optional<Color> color;
    std::optional<float> size;
    bool bold = false;
    bool subscript = false;
};

/// Reads [RRGGBB]...[-], <sprite=N>, <size=N>...</size>, <sub>...</sub> and <b>...</b>; anything else is plain text.
std::vector<Letter> ParseMarkup(std::string_view text);
std::vector<Letter> PlainLetters(std::string_view text);
/// What the player reads of `text`, without inline sprites.
std::string StripMarkup(std::string_view text);

}  // namespace engine
