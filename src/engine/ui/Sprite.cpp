/*
 * Draws a picture into a widget's rectangle. Draw settles the picture, the area, the flip and the
 * scale, then hands the area to a Painter, which sends the canvas one quad, a grid of quads or the
 * corners of a pie. Straight fills only shrink the visible rectangle against which each piece is
 * cut, so a part-filled picture is cropped and not squeezed.
 */
#include "engine/ui/Sprite.h"

#include "engine/draw/Canvas.h"
#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Takes the missing share off the side opposite the start: 0.25 of a 200 wide rectangle from the
// left takes 150 off the right and leaves 50. The other fills keep the rectangle whole.
Rect FilledPart(Rect rect, Sprite::Fill fill, float amount) {
    const Vec2 missing = rect.size() * (1 - Clamp01(amount));
    if (fill == Sprite::Fill::FromLeft) rect.max.x -= missing.x;
    if (fill == Sprite::Fill::FromRight) rect.min.x += missing.x;
    if (fill == Sprite::Fill::FromBottom) rect.max.y -= missing.y;
    if (fill == Sprite::Fill::FromTop) rect.min.y += missing.y;
    return rect;
}

/// Draws pieces of one picture, cut down to the visible rectangle.
struct Painter {
    Canvas& canvas;
    Rect visible;
    Color color;

    void Piece(const Rect& rect, const Rect& area) const {
        const Rect shown = rect.Intersection(visible);
        if (shown.empty()) return;
        // Cutting a piece cuts its picture area in the same proportion: if a piece from 0 to 100
        // is visible up to 50, a picture area from 0 to 1 ends at 0.5.
        const auto inPicture = [&](Vec2 point) {
            const Vec2 from = point - rect.min;
            return area.min + area.size() * Vec2{from.x / rect.size().x, from.y / rect.size().y};
        };
        canvas.Quad(shown, {inPicture(shown.min), inPicture(shown.max)}, color);
    }

    void Sliced(const Rect& rect, const Picture& picture, float borderScale) const {
        const Vec2 low{picture.slice.left, picture.slice.bottom};
        const Vec2 high{picture.slice.right, picture.slice.top};
        const Vec2 perPixel{1 / picture.size.x, 1 / picture.size.y};
        // Four cut lines on each axis bound the nine pieces. Only the borders on screen are
        // scaled, not those in the picture: a picture 100 wide with borders of 20, in a rectangle
        // 300 wide, is cut at 0, 20, 280 and 300 on screen, and at 0, 0.2, 0.8 and 1 in the
        // picture.
        const Vec2 at[] = {rect.min, rect.min + low * borderScale, rect.max - high * borderScale, rect.max};
        const Vec2 from[] = {{0, 0}, low * perPixel, Vec2{1, 1} - high * perPixel, {1, 1}};
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                Piece({{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                      {{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}});
            }
        }
    }

    void Tiled(const Rect& rect, Vec2 tile) const {
        // Tiles start at the top left, and the last ones may reach past the rectangle; Piece cuts
        // them. Tiles of 40 in a width of 100 start at 0, 40 and 80, and the third shows half.
        for (float top = rect.max.y; top > rect.min.y; top -= tile.y) {
            for (float left = rect.min.x; left < rect.max.x; left += tile.x) {
                Piece({{left, top - tile.y}, {left + tile.x, top}}, kWholePicture);
            }
        }
    }

    /// A pie that starts at twelve o'clock, in eighths, so that each slice ends on one side of the rectangle.
    void Pie(const Rect& rect, float turns, float direction) const {
        constexpr float kEighth = 0.125f;
        const auto onEdge = [direction](float turn) {
            const Vec2 ray{direction * std::sin(Radians(turn * 360)), std::cos(Radians(turn * 360))};
            // Dividing by twice the longer side of the ray puts its end on the edge of the unit
            // square: an eighth of a turn clockwise gives (0.5, 0.5) from the centre, which is the
            // corner (1, 1).
            return Vec2{0.5f, 0.5f} + ray / (2 * std::max(std::abs(ray.x), std::abs(ray.y)));
        };
        for (float start = 0; start < turns; start += kEighth) {
            const Vec2 end = onEdge(std::min(start + kEighth, turns));
            // Each slice is a triangle given as four corners, so its end comes twice.
            for (const Vec2 corner : {Vec2{0.5f, 0.5f}, onEdge(start), end, end}) {
                canvas.Corner(rect.min + rect.size() * corner, corner, color);
            }
        }
    }
};

/// Borders shrink together when the rectangle is too small for them, so that round corners stay round.
float BorderScale(const Picture& picture, Vec2 size) {
    const Vec2 borders{picture.slice.left + picture.slice.right, picture.slice.top + picture.slice.bottom};
    // Borders of 30 and 30 in a width of 45 give 0.75. An axis without borders counts as 1, which
    // also avoids a division by zero, and borders never grow.
    return std::min({1.0f, borders.x > 0 ? size.x / borders.x : 1, borders.y > 0 ? size.y / borders.y : 1});
}

}  // namespace

void Sprite::SetSprite(std::string_view name) {
    if (name == name_) return;
    name_ = name;
    standIn_ = nullptr;
    picture_ = name.empty() ? nullptr : world().resources().FindPicture(name);
    if (!picture_ && !name.empty()) world().Miss("no sprite \"" + name_ + "\" for " + object().path());
}

Vec2 Sprite::NaturalSize() const { return picture_ ? picture_->size : Vec2{}; }

void Sprite::Load(const Attributes& attributes) {
    Widget::Load(attributes);
    SetSprite(attributes.Get<std::string>("sprite"));
    attributes.ReadEnum("mode", mode, {"stretch", "tile", "fit"});
    attributes.ReadEnum("fill", fill, {"none", "left", "right", "bottom", "top", "clockwise", "counter-clockwise"});
    attributes.Read("fillAmount", fillAmount);
    attributes.Read("flipX", flipX);
    attributes.Read("flipY", flipY);
    attributes.Read("additive", additive);
}

void Sprite::Draw(Canvas& canvas) {
    const Picture* picture = standIn_ ? standIn_ : picture_;
    Rect area = rect();
    if (!picture || area.empty()) return;
    const Vec2 stretch{area.size().x / picture->size.x, area.size().y / picture->size.y};
    float scale = std::max(stretch.x, stretch.y);
    if (mode == Mode::Fit) {
        // The smaller stretch keeps the whole picture inside: 100 x 50 in 200 x 200 stretches by 2
        // and 4, so it becomes 200 x 100 in the middle.
        scale = std::min(stretch.x, stretch.y);
        area = Rect::Around(area.center(), picture->size * scale);
    }
    if (flipX || flipY) {
        const Vec2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
        // Mirrors about the area's centre and not the object's origin: with the centre at 30, a
        // point at 10 lands on 60 - 10 = 50.
        canvas.transform = canvas.transform * Transform::Of(area.center() - area.center() * flip, 0, flip);
    }

    const Borders& slice = picture->slice;
    const bool sliced = mode == Mode::Stretch && slice.left + slice.top + slice.right + slice.bottom > 0;
    // Tiles keep the picture's own size and sliced borders never exceed theirs, so the stretch
    // worked out above does not apply to them.
    if (sliced || mode == Mode::Tile) scale = BorderScale(*picture, area.size());
    canvas.Use(*picture, scale, additive);
    const Painter painter{canvas, FilledPart(area, fill, fillAmount), color};
    // A pie comes before the mode and takes its corners from the whole picture; uvRect counts only
    // in the last branch.
    if (fill == Fill::Clockwise || fill == Fill::CounterClockwise) {
        painter.Pie(area, Clamp01(fillAmount), fill == Fill::Clockwise ? 1 : -1);
    } else if (mode == Mode::Tile) {
        painter.Tiled(area, picture->size);
    } else if (sliced) {
        painter.Sliced(area, *picture, scale);
    } else {
        painter.Piece(area, uvRect);
    }
}

}  // namespace engine
