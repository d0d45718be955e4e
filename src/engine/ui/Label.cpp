/*
 * Lays out a text on demand and paints it from back to front: shadow, rim, outline, letters, then
 * inline pictures. Layout keeps its result until the text, the style or the box changes, so size
 * queries and drawing share it. Draw works out the corner and the fading, and a TextPainter made
 * for that one call turns glyphs into textured quads. The painter keeps the renderer's glyph
 * images in the label's knownGlyphs_, one slot per glyph and layer, from frame to frame. The text
 * is set directly or comes from a key that Relocalize looks up again.
 */
#include "engine/ui/Label.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"
#include "engine/text/Markup.h"
#include "platform/Device.h"

namespace engine {
namespace {

constexpr int kLargestGlyphPixels = 256;
/// The middle of a capital letter, above the baseline, in font sizes.
constexpr float kLetterMiddle = 0.36f;
constexpr float kGradientHeight = 0.75f;

/// The layers of a text, from the back.
enum Layer : std::size_t { kShadow, kRim, kOutline, kLetters, kLayers };

std::string WithLineBreaks(std::string text) {
    // Turns a written backslash and n into a real line break.
    for (auto at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) text.replace(at, 2, "\n");
    return text;
}

/// Paints a laid-out text, one layer at a time.
class TextPainter {
public:
    TextPainter(Canvas& canvas, const TextLayout& layout, Vec2 corner, std::vector<Label::KnownGlyph>& known)
        : canvas_(canvas), layout_(layout), corner_(corner), known_(known) {
        // The renderer's answers hold until it empties its cache; asking it for each letter of each frame costs.
        known_.resize(layout.glyphs.size() * kLayers);
        generation_ = canvas.renderer().GlyphGeneration();
        // A text that is being scaled takes its glyphs in a few sizes only, or every frame would make new ones.
        const float scale = canvas.transform.Magnification();
        upright_ = std::abs(scale - 1) < 0.001f && canvas.transform.xAxis.y == 0;
        // Rounds the scale up to a power of the square root of 2, with 0.25 as the floor: 1.3
        // becomes about 1.41. The 0.01 keeps a scale a hair above a step from jumping to the next.
        const float stepped = upright_ ? 1 : std::exp2(std::ceil(std::log2(std::max(scale, 0.25f)) * 2 - 0.01f) / 2);
        pixelsPerUnit_ = stepped * canvas.renderer().PixelScale();
    }

    /// `colorAt` gives a glyph's colour at a height above its baseline, in font sizes.
    template <class ColorAt>
    void Letters(Layer layer, Vec2 offset, float outline, ColorAt colorAt) const {
        for (std::size_t index = 0; index < layout_.glyphs.size(); ++index) {
            const TextLayout::Glyph& glyph = layout_.glyphs[index];
            if (glyph.picture) continue;
            const int pixels =
                std::clamp(static_cast<int>(std::lround(glyph.size * pixelsPerUnit_)), 1, kLargestGlyphPixels);
            // Glyphs at the size limit may have been cut down, so they are scaled like those of a
            // turned or resized text.
            const bool exact = upright_ && pixels < kLargestGlyphPixels;
            // Layout units per glyph pixel: a size of 200 at 2 pixels per unit is capped at 256
            // pixels, so each covers about 0.78 units.
            const float unit = exact ? 1 / pixelsPerUnit_ : glyph.size / static_cast<float>(pixels);
            // A thin outline still gets one pixel instead of vanishing.
            const int outlinePixels = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline / unit))) : 0;
            const platform::GlyphImage image =
                Glyph(known_[index * kLayers + layer], glyph.face, glyph.character, pixels, outlinePixels);
            if (image.texture == platform::kNoTexture) continue;

            const Vec2 pen = exact ? canvas_.Snapped(corner_ + glyph.pen + offset) : corner_ + glyph.pen + offset;
            // The image's box counts y downwards from the baseline, while the layout counts it
            // upwards.
            const Vec2 low = Vec2{image.box.x, -image.box.y - image.box.h} * unit;
            const Vec2 high = Vec2{image.box.x + image.box.w, -image.box.y} * unit;
            const Rect area{{image.uv.x, 1 - image.uv.y - image.uv.h}, {image.uv.x + image.uv.w, 1 - image.uv.y}};
            canvas_.Use(image.texture);
            // Heights are divided by the font size, so a gradient falls the same way on letters of
            // different sizes.
            canvas_.Quad({pen + low, pen + high}, area, colorAt(glyph, high.y / glyph.size),
                         colorAt(glyph, low.y / glyph.size));
        }
    }

    void Silhouette(Layer layer, Vec2 offset, float outline, Color color) const {
        Letters(layer, offset, outline, [color](const TextLayout::Glyph&, float) { return color; });
    }

    void Pictures(float alpha) const {
        for (const TextLayout::Glyph& glyph : layout_.glyphs) {
            if (!glyph.picture) continue;
            // Scaled to fill the advance the layout gave it, keeping the picture's proportions.
            const float scale = glyph.advance / glyph.picture->size.x;
            const Vec2 center = corner_ + glyph.pen + Vec2{glyph.advance / 2, glyph.size * kLetterMiddle};
            canvas_.Use(*glyph.picture, scale);
            canvas_.Quad(Rect::Around(center, glyph.picture->size * scale), kWholePicture, kWhite.WithAlpha(alpha));
        }
    }

private:
    platform::GlyphImage Glyph(Label::KnownGlyph& known, platform::Face face, char32_t character, int pixels,
                               int outline) const {
        const Label::KnownGlyph asked{generation_, face, character, pixels, outline};
        // A changed text, size or renderer generation shows up as a different question, so stale
        // slots are refilled without being cleared.
        if (!known.SameQuestion(asked)) {
            known = asked;
            known.image = canvas_.renderer().Glyph(face, character, pixels, outline);
        }
        return known.image;
    }

    Canvas& canvas_;
    const TextLayout& layout_;
    Vec2 corner_;
    std::vector<Label::KnownGlyph>& known_;
    int generation_;
    bool upright_;
    float pixelsPerUnit_;
};

}  // namespace

void TextLook::Load(const Attributes& attributes) {
    attributes.Read("outline", outline.width);
    attributes.Read("outlineColor", outline.color);
    attributes.Read("rim", rim.width);
    attributes.Read("rimColor", rim.color);
    attributes.Read("shadow", shadow);
    attributes.Read("shadowColor", shadowColor);
    const auto colors = attributes.Get<std::vector<Color>>("gradient");
    if (colors.size() == 2) gradient = Gradient{colors[0], colors[1]};
    if (colors.size() != 2 && !colors.empty()) attributes.Fail("a gradient has two colours");
}

void Label::SetText(std::string_view text) {
    // Without this the next change of language would replace the text.
    key_.clear();
    Show(text);
}

void Label::Show(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    // Layout compares only the style and the box, so a new text has to force it.
    laidOutStyle_.reset();
}

void Label::SetKey(const std::string& key) {
    key_ = key;
    Relocalize();
}

void Label::Relocalize() {
    if (key_.empty() || !world().localize) return;
    // A key with no translation leaves the present text standing.
    if (const std::optional<std::string> text = world().localize(key_)) Show(WithLineBreaks(*text));
}

std::string Label::plainText() const { return style.markup ? StripMarkup(text_) : text_; }

void Label::Load(const Attributes& attributes) {
    Widget::Load(attributes);
    look.Load(attributes);
    text_ = WithLineBreaks(attributes.Get<std::string>("text"));
    attributes.Read("key", key_);
    attributes.ReadEnum("font", style.face, {"heading", "body"});
    attributes.Read("fontSize", style.fontSize);
    attributes.Read("minFontSize", style.minFontSize);
    attributes.Read("lineSpacing", style.lineSpacing);
    attributes.Read("lines", style.maxLines);
    attributes.Read("align", style.align);
    attributes.ReadEnum("overflow", style.overflow, {"shrink", "grow"});
    attributes.Read("markup", style.markup);
    if (style.fontSize < 1) attributes.Fail("the font size must be at least 1");
}

const TextLayout& Label::Layout() const {
    const std::optional<Vec2> box = hasSize() ? std::optional(size()) : std::nullopt;
    // laidOutStyle_ is empty at first and after a new text, which makes it differ from any style.
    if (laidOutStyle_ == style && laidOutBox_ == box) return layout_;
    layout_ = LayOutText(text_, style, box, world().device().fonts, world().resources());
    laidOutStyle_ = style;
    laidOutBox_ = box;
    // Problems are reported only on a fresh layout, not on each frame.
    for (const std::string& problem : layout_.problems) {
        world().Miss("the text \"" + text_ + "\" of " + object().path() + " " + problem);
    }
    return layout_;
}

void Label::Update() {
    if (!world().options().checkLayout) return Component::Update();
    // Lays the text out without waiting for Draw, so that its problems are reported.
    Layout();
}

void Label::Draw(Canvas& canvas) {
    const TextLayout& layout = Layout();
    if (layout.glyphs.empty()) return;
    const Rect box = rect();
    // The text's top left corner: a 100 by 20 text centred in a 200 by 50 box starts 50 from the
    // left and 35 above the bottom.
    const Vec2 corner = box.min + (box.size() - layout.size) * PivotFraction(style.align) + Vec2{0, layout.size.y};
    const TextPainter painter(canvas, layout, corner, knownGlyphs_);
    // The layers overlap, so they fade faster than the letters to keep a fading text from turning dark.
    const float fade = Clamp01(color.a) * Clamp01(color.a) * canvas.tint.a;
    const auto faded = [fade](Color layer) { return layer.WithAlpha(layer.a * fade); };
    const float edge = look.outline.width + look.rim.width;
    // The shadow has the widest shape, outline and rim together.
    if (look.shadow != Vec2{}) painter.Silhouette(kShadow, look.shadow, edge, faded(look.shadowColor));
    if (look.rim.width > 0) painter.Silhouette(kRim, {}, edge, faded(look.rim.color));
    // Over a rim the outline keeps pace with the letters, or the rim would stain it.
    const Color outline = look.outline.color;
    if (look.outline.width > 0) {
        painter.Silhouette(kOutline, {}, look.outline.width,
                           look.rim.width > 0 ? outline.WithAlpha(outline.a * color.a) : faded(outline));
    }
    painter.Letters(kLetters, {}, 0, [this](const TextLayout::Glyph& glyph, float height) {
        if (glyph.color) return glyph.color->WithAlpha(glyph.color->a * color.a);
        if (!look.gradient) return color;
        // Heights at or below the baseline get the bottom colour, those from 0.75 font sizes up
        // the top one; 0.375 is halfway.
        return color * Lerp(look.gradient->bottom, look.gradient->top, Clamp01(height / kGradientHeight));
    });
    painter.Pictures(color.a);
}

}  // namespace engine
