/*
 * Measures and rasterizes single characters in two faces, with two more fonts to fall back on.
 * Library::For chooses the font for both the advance and the bitmap of a character, so the two
 * match. Measures are fractions of the font size, taken at one large fixed size. The fonts are
 * opened at the first request.
 */
#include "platform/Fonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/Files.h"
#include "platform/graphics/Coverage.h"
#include "platform/graphics/Sdl.h"

namespace platform {
namespace {

/// Large enough that whole pixels lose nothing of a measure.
constexpr int kMeasuringSize = 2000;

// The characters that may have an advance but no ink; Measure treats any other inkless glyph as
// absent.
bool IsSpace(char32_t character) { return character == U' ' || character == U'\u00A0' || character == U'\u3000'; }

/// One font file.
class Font {
public:
    // The file is opened twice because Rasterize changes the size of its handle, while measures
    // rely on the other staying at kMeasuringSize.
    Font(const Files& files, const std::string& resource)
        : mMeasuring(Open(files, resource)), mDrawing(Open(files, resource)) {}

    std::optional<float> Advance(char32_t character) {
        // A character that the font lacks is remembered as well, as an empty entry, so each one is
        // measured once.
        const auto [known, isNew] = mAdvances.try_emplace(character);
        if (isNew) known->second = Measure(character);
        return known->second;
    }
    float Ascent() const { return float(TTF_FontAscent(mMeasuring.get())) / kMeasuringSize; }
    float LineHeight() const { return float(TTF_FontLineSkip(mMeasuring.get())) / kMeasuringSize; }

    GlyphBitmap Rasterize(char32_t character, int pixelSize) {
        TTF_Font* font = mDrawing.get();
        int left = 0, top = 0;
        if (TTF_SetFontSize(font, pixelSize) != 0) return {};
        TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
        // Shaded rendering gives one byte per pixel, from 0 for the background to full ink, which
        // serves directly as coverage.
        const SurfacePtr surface(TTF_RenderGlyph32_Shaded(font, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!surface) return {};

        // The surface spans the line, and grows where the glyph reaches left of the pen or above the ascent.
        GlyphBitmap bitmap{std::min(left, 0), -std::max(top, TTF_FontAscent(font)), surface->w, surface->h, {}};
        // Copied row by row, since the pitch may be wider than the visible pixels.
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            bitmap.coverage.insert(bitmap.coverage.end(), row, row + surface->w);
        }
        return Trimmed(bitmap);
    }

private:
    using Handle = SdlPtr<TTF_Font, TTF_CloseFont>;

    static Handle Open(const Files& files, const std::string& resource) {
        const auto file = files.Find(resource);
        Handle font(file ? TTF_OpenFont(file->c_str(), kMeasuringSize) : nullptr);
        // A file that is not found and one that cannot be opened both end here. The library is
        // then not stored, so the next request tries again.
        if (!font) throw std::runtime_error("the font " + resource + " is missing or broken");
        // Hinting would fit outlines to the pixel grid, and glyphs would no longer scale evenly
        // with the size.
        TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
        return font;
    }

    std::optional<float> Measure(char32_t character) const {
        int left = 0, right = 0, advance = 0;
        if (!TTF_GlyphIsProvided32(mMeasuring.get(), character)) return std::nullopt;
        TTF_GlyphMetrics32(mMeasuring.get(), character, &left, &right, nullptr, nullptr, &advance);
        // The rounded faces list rare syllables that they do not draw.
        if (left == right && !IsSpace(character)) return std::nullopt;
        // An advance of 1100 becomes 0.55, which at 40 pixels is 22.
        return float(advance) / kMeasuringSize;
    }

    Handle mMeasuring;
    Handle mDrawing;
    std::unordered_map<char32_t, std::optional<float>> mAdvances;
};

/// Keeps the font library initialised.
struct TtfSession {
    TtfSession() { TTF_Init(); }
    ~TtfSession() { TTF_Quit(); }
};

}  // namespace

struct Fonts::Library {
    explicit Library(const Files& files)
        : heading(files, "Fonts/Heading.ttf"),
          body(files, "Fonts/Body.ttf"),
          fallback(files, "Fonts/Fallback.ttf"),
          accents(files, "Fonts/Accents.ttf") {}

    Font& Of(Face face) { return face == Face::Heading ? heading : body; }
    // Tries the face's own font, then the fallback. The accents font is returned even if it lacks
    // the character too, so callers must still check its advance.
    Font& For(Face face, char32_t character) {
        if (Of(face).Advance(character)) return Of(face);
        return fallback.Advance(character) ? fallback : accents;
    }

    // Must stay before the fonts: members are built in order and destroyed in reverse, so fonts
    // open after TTF_Init and close before TTF_Quit.
    TtfSession session;
    Font heading, body, fallback, accents;
};

Fonts::Fonts(const Files& files) : mFiles(files) {}
Fonts::~Fonts() = default;

Fonts::Library& Fonts::library() {
    if (!mLibrary) mLibrary = std::make_unique<Library>(mFiles);
    return *mLibrary;
}

std::optional<float> Fonts::Advance(Face face, char32_t character) {
    return library().For(face, character).Advance(character);
}

// Line measures come from the face's own font even when a character is drawn from another, so a
// fallback does not change the line height.
float Fonts::Ascent(Face face) { return library().Of(face).Ascent(); }
float Fonts::LineHeight(Face face) { return library().Of(face).LineHeight(); }

GlyphBitmap Fonts::Rasterize(Face face, char32_t character, int pixelSize, int outlinePixels) {
    // A size of zero or less, or a character that no font has, gives an empty bitmap.
    if (pixelSize <= 0 || !Advance(face, character)) return {};
    return Dilated(library().For(face, character).Rasterize(character, pixelSize), outlinePixels);
}

}  // namespace platform
