#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

struct Picture;

/// Shows a picture: stretched (by its nine slices, if it has them), tiled, or fitted inside the widget.
///
/// Attributes, besides a widget's: sprite, mode (stretch, tile, fit), fill (none, left, right, bottom, top, clockwise,
/// counter-clockwise: where the filling starts), fillAmount, flipX, flipY, additive.
class Sprite : public Widget {
public:
    enum class Mode { Stretch, Tile, Fit };
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    Mode mode = Mode::Stretch;
    Fill fill = Fill::None;
    float fillAmount = 1;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    /// The part of the picture that is shown, from (0, 0) at its bottom left to (1, 1).
    Rect uvRect{{0, 0}, {1, 1}};

    const std::string& spriteName() const { return name_; }
    /// A kit name or a resource path. "" shows nothing; so does an unknown name, which is a miss.
    void SetSprite(std::string_view name);
    /// Takes the picture's own size.
    void MakePixelPerfect() { SetSize(NaturalSize()); }
    /// Shows another picture in place of the own for a while, as a pressed button does; null ends that.
    void SetStandIn(const Picture* picture) { standIn_ = picture; }

    void Load(const Attributes& attributes) override;
    void Draw(Canvas& canvas) override;

protected:
    Vec2 NaturalSize() const override;

private:
    std::string name_;
    const Picture* picture_ = nullptr;
    const Picture* standIn_ = nullptr;
};

}  // namespace engine
