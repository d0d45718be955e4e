/*
 * Lays out a text in three steps: Measure turns letters into glyphs with their advances, Wrap
 * breaks them into lines, and Place gives them their final positions. Measuring and wrapping work
 * at the style's full font size. To shrink, LayOutText wraps the same glyphs again in a box
 * enlarged by the inverse of the scale, and only Place applies the scale. Letters without a glyph
 * or picture are left out and reported in problems.
 */
#include "engine/text/TextLayout.h"

#include <fmt/format.h>

#include <limits>
#include <span>

#include "engine/scene/loader/Resources.h"
#include "engine/text/Markup.h"

namespace engine {
namespace {

using Glyph = TextLayout::Glyph;

// In font sizes.
constexpr float kAscent = 0.86f;
constexpr float kSpriteHeight = 1.25f;
constexpr float kSubscriptSize = 0.6f;
constexpr float kSubscriptDrop = 0.1f;

constexpr float kDefaultShrinkLimit = 2.0f / 3;
constexpr float kFitTolerance = 0.5f;

std::vector<Glyph> Measure(const std::vector<Letter>& letters, const TextStyle& style, platform::Fonts& fonts,
                           Resources& resources, std::vector<std::string>& problems) {
    std::vector<Glyph> glyphs;
    for (const Letter& letter : letters) {
        const float size = letter.size.value_or(style.fontSize) * (letter.subscript ? kSubscriptSize : 1);
        // Until Place runs, pen holds only the offset from the baseline. The drop uses the reduced
        // size: a subscript in 26 has size 15.6 and sits 1.56 lower.
        Glyph glyph{letter.character,
                    nullptr,
                    letter.bold ? platform::Face::Heading : style.face,
                    size,
                    0,
                    letter.color,
                    {0, letter.subscript ? -kSubscriptDrop * size : 0}};
        if (letter.sprite) {
            glyph.picture = resources.FindPicture(fmt::format("Sprite/UI/Inline/{}", *letter.sprite));
            if (!glyph.picture) {
                problems.push_back(fmt::format("has no inline sprite {}", *letter.sprite));
                continue;
            }
            // Keeps the picture's proportions: one of 40 by 20 at size 20 is 25 high and advances
            // 50.
            glyph.advance = size * kSpriteHeight * glyph.picture->size.x / glyph.picture->size.y;
        } else if (letter.character != '\n') {
            const std::optional<float> advance = fonts.Advance(glyph.face, letter.character);
            if (!advance) {
                problems.push_back(fmt::format("has no glyph for U+{:04X}", std::uint32_t{letter.character}));
                continue;
            }
            glyph.advance = *advance * size;
        }
        glyphs.push_back(glyph);
    }
    return glyphs;
}

struct Line {
    // Points into the vector that Measure returned, which has to outlive the lines.
    std::span<const Glyph> glyphs;
    float width = 0;
    float fontSize = 0;
};

/// The lines of a text at its full size, and whether a word had to be split to make them.
struct Wrapping {
    std::vector<Line> lines;
    bool splitWord = false;
    Vec2 size;
};

Line MakeLine(std::span<const Glyph> glyphs, float emptySize) {
    while (!glyphs.empty() && glyphs.back().character == ' ') glyphs = glyphs.first(glyphs.size() - 1);
    // An empty line has no glyph to take its height from, so it gets the style's font size.
    Line line{glyphs, 0, glyphs.empty() ? emptySize : 0};
    for (const Glyph& glyph : glyphs) {
        line.width += glyph.advance;
        line.fontSize = std::max(line.fontSize, glyph.size);
    }
    return line;
}

Wrapping Wrap(std::span<const Glyph> glyphs, const TextStyle& style, float width) {
    Wrapping wrapping;
    for (std::size_t start = 0; start < glyphs.size();) {
        std::size_t end = start;
        std::size_t lastSpace = start;
        // With advances of 10 and a width of 35, "ab cd" passes the limit at "c", so end returns
        // to the space and the lines are "ab" and "cd". Without a space to return to, the word is
        // split. The test end > start leaves at least one glyph on each line, so the outer loop
        // advances.
        for (float pen = 0; end < glyphs.size() && glyphs[end].character != '\n'; ++end) {
            pen += glyphs[end].advance;
            if (glyphs[end].character == ' ') {
                lastSpace = end;
            } else if (pen > width + kFitTolerance && end > start) {
                wrapping.splitWord |= lastSpace == start;
                if (lastSpace > start) end = lastSpace;
                break;
            }
        }
        const Line line = MakeLine(glyphs.subspan(start, end - start), style.fontSize);
        wrapping.size.x = std::max(wrapping.size.x, line.width);
        wrapping.size.y += line.fontSize * (wrapping.lines.empty() ? 1 : style.lineSpacing);
        wrapping.lines.push_back(line);
        // The separator belongs to neither line. A single line break at the very end thus adds no
        // empty line, while two in a row make one between them.
        const bool atSeparator = end < glyphs.size() && (glyphs[end].character == '\n' || glyphs[end].character == ' ');
        start = end + atSeparator;
    }
    return wrapping;
}

// Width is not tested here; text too wide for the box shows up as more lines or as splitWord.
bool Fits(const Wrapping& wrapping, const TextStyle& style, float height) {
    const bool fewLines = style.maxLines == 0 || std::ssize(wrapping.lines) <= style.maxLines;
    return fewLines && wrapping.size.y <= height + kFitTolerance;
}

void Place(const Wrapping& wrapping, const TextStyle& style, float scale, TextLayout& layout) {
    layout.size = wrapping.size * scale;
    float bottom = 0;
    for (const Line& line : wrapping.lines) {
        bottom -= line.fontSize * (layout.lineCount++ == 0 ? 1 : style.lineSpacing);
        // Lines are aligned within the widest line, not within the box. For a first line of size
        // 26, bottom is -26 and the baseline is at -22.36.
        Vec2 pen{(wrapping.size.x - line.width) * PivotFraction(style.align).x, bottom + line.fontSize * (1 - kAscent)};
        for (Glyph glyph : line.glyphs) {
            glyph.pen = (pen + glyph.pen) * scale;
            pen.x += glyph.advance;
            glyph.size *= scale;
            glyph.advance *= scale;
            if (glyph.character != ' ') layout.glyphs.push_back(glyph);
        }
    }
}

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, std::optional<Vec2> box, platform::Fonts& fonts,
                      Resources& resources) {
    TextLayout layout;
    const std::vector<Glyph> glyphs =
        Measure(style.markup ? ParseMarkup(text) : PlainLetters(text), style, fonts, resources, layout.problems);
    Wrapping wrapping = Wrap(glyphs, style, box ? box->x : std::numeric_limits<float>::max());
    float scale = 1;
    if (box && style.overflow == TextStyle::Overflow::Shrink) {
        const float smallest = style.minFontSize > 0 ? style.minFontSize : style.fontSize * kDefaultShrinkLimit;
        // Each pass tests the wrapping it has before trying a size one smaller, so a text that
        // fits at once keeps scale 1. From 26 the default limit is 17.33 and the last size tried
        // is 18, which the check after the loop then judges.
        for (float size = style.fontSize - 1; size >= smallest; --size) {
            if (Fits(wrapping, style, box->y / scale) && !wrapping.splitWord) break;
            scale = size / style.fontSize;
            wrapping = Wrap(glyphs, style, box->x / scale);
        }
        if (!Fits(wrapping, style, box->y / scale)) layout.problems.emplace_back("overflows its box");
    }
    Place(wrapping, style, scale, layout);
    return layout;
}

}  // namespace engine
