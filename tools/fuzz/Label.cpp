/*
 * Lays out fuzzed text in a fuzzed style and box, then checks the glyphs and the stripping of
 * markup.
 */
#include <cmath>

#include "Fuzz.h"
#include "engine/scene/World.h"
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "platform/virtual/VirtualDevice.h"

/// The first two bytes choose the box and the style.
void Fuzz(std::string_view text) {
    thread_local platform::VirtualDevice device;
    thread_local engine::World world(device.device());
    if (text.size() < 2) return;
    const std::uint8_t width = text[0], choice = text[1];
    text.remove_prefix(2);

    using Overflow = engine::TextStyle::Overflow;
    // With a choice of 69, which is 64 + 4 + 1, there is one line at most, Grow, markup on and a
    // box 80 high.
    const engine::TextStyle style{
        .maxLines = choice & 3, .overflow = choice & 4 ? Overflow::Grow : Overflow::Shrink, .markup = !(choice & 8)};
    const auto box = choice & 16 ? std::nullopt : std::optional(engine::Vec2{width * 3.0f, (choice >> 5) * 40.0f});
    const engine::TextLayout layout = engine::LayOutText(text, style, box, device.fonts, world.resources());

    for (const auto& glyph : layout.glyphs) {
        // The sum is finite only if both parts are, so one test covers x and y.
        Require(std::isfinite(glyph.pen.x + glyph.pen.y) && glyph.size > 0, "every glyph has a place and a size");
    }
    Require(engine::StripMarkup(text).size() <= text.size(), "stripping adds nothing");
}
