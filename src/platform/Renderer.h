#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

#include "platform/Fonts.h"

namespace platform {

inline constexpr int kLayoutWidth = 720;
inline constexpr int kLayoutHeight = 1280;

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

/// A rectangle by its top left corner and size.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool operator==(const Rect&) const = default;
};

/// A colour with straight (not premultiplied) alpha.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Rgba&) const = default;
};

/// A corner of a quad: layout pixels from the top left, texture coordinates from 0 to 1, and a tint.
struct Vertex {
    float x = 0, y = 0;
    float u = 0, v = 0;
    Rgba color;
};

enum class Blend { Normal, Additive };

/// How much of each frame is drawn again.
enum class Redraw {
    /// Only the area in which this frame draws something other than the last one; an equal frame is not shown.
    Changes,
    /// Every frame whole, as a reference for the one above.
    Whole,
    /// As Changes, and then the whole frame beside it: every byte that differs counts a mismatch.
    Checked,
};

/// What the renderer has done since it was made, counted by itself.
struct DrawCounts {
    /// Frames ended, and of them those that were shown.
    std::uint64_t frames = 0, shown = 0;
    /// Device pixels covered by the quads drawn, and what drawing every one of those frames whole would have covered.
    std::uint64_t pixelsFilled = 0, pixelsFilledWhole = 0;
    /// Calls made to the graphics driver to draw quads.
    std::uint64_t drawCalls = 0;
    /// Frames of Redraw::Checked whose picture differed from the whole redraw.
    std::uint64_t mismatches = 0;
    bool operator==(const DrawCounts&) const = default;
};

/// A white character in an atlas page; a blank has no texture.
struct GlyphImage {
    TextureId texture = kNoTexture;
    Rect uv;
    /// Where the picture goes relative to the pen on the baseline, y down, in device pixels.
    Rect box;
};

/// Draws textured quads in layout pixels (720 x 1280, origin top left), letterboxed into whatever it draws on.
class Renderer {
public:
    virtual ~Renderer() = default;

    /// Loads a PNG, box-filtered down to `scale` of its size (at most 1); kNoTexture when it cannot be read. The
    /// picture may become ready some frames later; until then, what uses it draws nothing.
    virtual TextureId LoadTexture(const std::filesystem::path& file, float scale = 1) = 0;
    virtual void FreeTexture(TextureId texture) = 0;
    /// Waits until every picture asked for is ready; true when one was not, so that the frame drawn last lacked it.
    virtual bool AwaitPictures() { return false; }
    /// False while the picture is still being loaded.
    virtual bool IsReady(TextureId) const { return true; }
    /// Cached, so ask again on every frame: the result holds until the next BeginFrame.
    virtual GlyphImage Glyph(Face face, char32_t character, int pixelSize, int outlinePixels) = 0;
    /// Changes whenever the glyph cache was emptied; until then, earlier results of Glyph stay good.
    virtual int GlyphGeneration() const = 0;

    /// Clears to black and lifts the clip.
    virtual void BeginFrame() = 0;
    /// Four vertices a quad, in order round its edge; kNoTexture draws plain colour.
    virtual void DrawQuads(TextureId texture, std::span<const Vertex> vertices, Blend blend = Blend::Normal) = 0;
    virtual void SetClip(std::optional<Rect> clip) = 0;
    virtual void EndFrame() = 0;
    /// How many of the quads that the frame being drawn holds so far decided every pixel of it, whatever was drawn
    /// there before them: nothing drawn before such a quad shows. A renderer that does not tell says none.
    virtual int Covers() const { return 0; }
    /// Forgets what the frame being drawn holds so far and lifts the clip, as if the frame had only begun.
    virtual void RestartFrame() {}
    /// False while the frames drawn are not shown yet, as when a window is still opening.
    virtual bool IsShowing() const { return true; }

    virtual void SetRedraw(Redraw) {}
    virtual DrawCounts Counts() const { return {}; }
    /// The next frame is drawn whole, whatever it shares with the last one.
    virtual void RedrawWhole() {}

    /// Device pixels to one layout pixel; the layout's origin always lies on a whole device pixel.
    virtual float PixelScale() const = 0;
    /// Writes the frame that was last drawn off screen; false on failure.
    virtual bool SavePng(const std::filesystem::path& file) = 0;
};

}  // namespace platform
