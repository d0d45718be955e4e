#pragma once

#include <span>
#include <vector>

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/scene/loader/Resources.h"
#include "platform/Renderer.h"

namespace engine {

class GameObject;
class World;

/// Where and how an object appears, once its ancestors have had their say.
struct Placement {
    GameObject* object = nullptr;
    Transform transform;
    Rect clip = kScreenRect;
    Color tint;
    int depth = 0;
};

/// Every active object that has a component, from the back to the front, but for the branches of `passed` (sorted).
std::vector<Placement> PlaceTree(World& world, std::span<const GameObject* const> passed = {});
void DrawTree(World& world);

inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

/// Draws in an object's own space, gathering quads until the texture changes.
class Canvas {
public:
    explicit Canvas(World& world);

    Transform transform;
    /// Multiplies every colour.
    Color tint;

    platform::Renderer& renderer() const { return renderer_; }
    /// Device pixels to one unit of the current space.
    float magnification() const { return transform.Magnification() * pixelScale_; }
    /// The nearest point that lies on a whole device pixel.
    Vec2 Snapped(Vec2 point) const;

    /// Chooses what the next quads show; `scale` is units of the current space to one pixel of the picture.
    void Use(const Picture& picture, float scale, bool additive = false);
    void Use(platform::TextureId texture, bool additive = false);
    /// `area` is the part of the picture, from (0, 0) at its bottom left to (1, 1).
    void Quad(const Rect& rect, const Rect& area, Color color) { Quad(rect, area, color, color); }
    void Quad(const Rect& rect, const Rect& area, Color top, Color bottom);
    /// One corner of a quad of any shape.
    void Corner(Vec2 point, Vec2 pictureFraction, Color color);
    void SetClip(const Rect& clip);
    void Flush();

private:
    void Corner(Vec2 point, Vec2 pictureFraction, platform::Rgba tinted);

    Resources& resources_;
    platform::Renderer& renderer_;
    float pixelScale_;
    Rect clip_ = kScreenRect;
    platform::TextureId texture_ = platform::kNoTexture;
    bool additive_ = false;
    /// The world's, kept from frame to frame so that it has room enough from the start.
    std::vector<platform::Vertex>& vertices_;
    /// The inverse of the transform it was made from, which the letters of a text all snap by.
    mutable Transform invertedFrom_, inverse_;
    mutable bool inverted_ = false;
};

}  // namespace engine
