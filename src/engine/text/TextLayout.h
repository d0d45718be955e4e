#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "platform/Fonts.h"

namespace engine {

class Resources;
struct Picture;

/// What decides where a text's letters go.
struct TextStyle {
    enum class Overflow { Shrink, Grow };

    platform::Face face = platform::Face::Body;
    float fontSize = 26;
    /// Shrinking stops here; 0 is two thirds of the font size.
    float minFontSize = 0;
    /// From one baseline to the next, in font sizes.
    float lineSpacing = 1.22f;
    /// 0 for as many as fit.
    int maxLines = 0;
    Pivot align = Pivot::Center;
    /// `Grow` wraps at the box's width and lets the text run past its height.
    Overflow overflow = Overflow::Shrink;
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines. Positions count from the top left of `size`, y up.
struct TextLayout {
    struct Glyph {
        char32_t character;
        const Picture* picture;  ///< In place of a character.
        platform::Face face;
        float size;
        float advance;
        std::optional<Color> color;
        Vec2 pen;  ///< On the baseline.
    };

    std::vector<Glyph> glyphs;
    Vec2 size;
    int lineCount = 0;
    /// Everything that was wrong with the text: an overflow, a missing glyph or inline sprite.
    std::vector<std::string> problems;
};

/// Wraps `text` between words to fit `box`, shrinking it as far as the style allows; without a box nothing wraps.
TextLayout LayOutText(std::string_view text, const TextStyle& style, std::optional<Vec2> box, platform::Fonts& fonts,
                      Resources& resources);

}  // namespace engine
