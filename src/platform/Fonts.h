#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Files;

enum class Face { Heading, Body };

/// One character's coverage, row by row, with its top left corner relative to the pen on the baseline (y down).
struct GlyphBitmap {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

/// The game's typefaces; a character that a face lacks comes from the fallback font.
class Fonts {
public:
    /// Opens the fonts on first use, which throws std::runtime_error when one is missing.
    explicit Fonts(const Files& files);
    ~Fonts();

    /// How far the pen moves, in em; nothing when no font has the character.
    std::optional<float> Advance(Face face, char32_t character);
    /// From the top of a line to its baseline, in em.
    float Ascent(Face face);
    /// From one baseline to the next, in em.
    float LineHeight(Face face);

    /// The character at `pixelSize` pixels to the em, grown all round by `outlinePixels`; empty for a blank.
    GlyphBitmap Rasterize(Face face, char32_t character, int pixelSize, int outlinePixels);

private:
    struct Library;
    Library& library();

    const Files& mFiles;
    std::unique_ptr<Library> mLibrary;
};

}  // namespace platform
