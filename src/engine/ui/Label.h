#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/ui/Widget.h"
#include "platform/Renderer.h"

namespace engine {

/// How a text's letters are painted.
struct TextLook {
    /// A line round every letter; a width of 0 is none.
    struct Outline {
        float width = 0;
        Color color = Color::Hex(0x4a2c1a);
    };
    struct Gradient {
        Color top;
        Color bottom;
    };

    Outline outline;
    /// A second line outside the first.
    Outline rim;
    Vec2 shadow;
    Color shadowColor = Color::Hex(0x4a2c1a);
    std::optional<Gradient> gradient;

    /// Attributes: outline, outlineColor, rim, rimColor, shadow ("x y"), shadowColor, gradient ("#top #bottom").
    void Load(const Attributes& attributes);
};

/// A text with markup (see `ParseMarkup`). With a size it wraps and shrinks to fit, and an overflow is a miss; without
/// one it is as large as its text. A colour code replaces `color` but keeps its alpha.
///
/// Attributes, besides a widget's and a look's: text ("\n" breaks the line) or key (a text that follows the language),
/// font (heading, body), fontSize, minFontSize, lineSpacing, lines, align (like a pivot), overflow (shrink, grow),
/// markup.
class Label : public Widget {
public:
    TextStyle style;
    TextLook look;

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    /// Shows the text of `key`, now and after every change of language, until a text is set.
    void SetKey(const std::string& key);
    void Relocalize();
    /// The text without its markup.
    std::string plainText() const;
    /// The size of the text as it is shown.
    Vec2 printedSize() const { return Layout().size; }
    int lineCount() const { return Layout().lineCount; }
    /// Drops the box, so that the label is as large as its text.
    void UseNaturalSize() { ClearSize(); }

    /// A letter as the renderer last gave it for one layer of one glyph of the text, and what it was asked.
    struct KnownGlyph {
        int generation = -1;
        platform::Face face{};
        char32_t character = 0;
        int pixels = 0, outline = 0;
        platform::GlyphImage image = {};

        bool SameQuestion(const KnownGlyph& other) const {
            return generation == other.generation && face == other.face && character == other.character &&
                   pixels == other.pixels && outline == other.outline;
        }
    };

    void Load(const Attributes& attributes) override;
    void OnEnable() override { Relocalize(); }
    void Update() override;
    void Draw(Canvas& canvas) override;

protected:
    Vec2 NaturalSize() const override { return printedSize(); }

private:
    const TextLayout& Layout() const;
    void Show(std::string_view text);

    std::string text_;
    std::string key_;
    mutable TextLayout layout_;
    mutable std::optional<TextStyle> laidOutStyle_;
    mutable std::optional<Vec2> laidOutBox_;
    std::vector<KnownGlyph> knownGlyphs_;
};

}  // namespace engine
