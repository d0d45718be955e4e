/*
 * Builds simple coloured shapes and starts looping effects in a common phase.
 * `NewPrimitiveGameObject` gets its object from `NewGameObj`, attaches a `Primitive` that does the
 * drawing, and then applies whichever placement values were given.
 */
#include "core/helpers/Props.h"

#include "core/helpers/Prefabs.h"
#include "engine/anim/Particles.h"
#include "engine/draw/Canvas.h"

namespace GUtil {
namespace {

/// A square or disc of plain colour.
class Primitive : public engine::Widget {
public:
    PrimitiveType type = PrimitiveType::Cube;

    void Draw(engine::Canvas& canvas) override {
        canvas.Use(platform::kNoTexture);
        if (type == PrimitiveType::Cube) return canvas.Quad(rect(), engine::kWholePicture, color);
        constexpr int kSideDegrees = 10;
        const auto rim = [](int degrees) { return engine::Transform::Of({}, degrees, {1, 1}) * engine::Vec2{0.5f, 0}; };
        // Each round sends the centre and three rim points, covering two slices of 10 degrees: 0,
        // 10, 20, then 20, 30, 40. Eighteen rounds close the disc with 36 sides.
        for (int angle = 0; angle < 360; angle += 2 * kSideDegrees) {
            canvas.Corner({}, {}, color);
            for (const int side : {0, 1, 2}) canvas.Corner(rim(angle + side * kSideDegrees), {}, color);
        }
    }

protected:
    // One unit, which is also the disc's width at a radius of 0.5.
    engine::Vec2 NaturalSize() const override { return {1, 1}; }
};

}  // namespace

GameObject& NewPrimitiveGameObject(PrimitiveType primType, GameObject* trParent, const std::string& objName,
                                   std::optional<engine::Vec2> pos, std::optional<float> rot,
                                   std::optional<engine::Vec2> scale, std::optional<engine::Color> col) {
    GameObject& object = NewGameObj(trParent, objName);
    Primitive& shape = object.AddComponent<Primitive>();
    shape.type = primType;
    shape.color = col.value_or(engine::kWhite);
    if (pos) object.SetWorldPosition(*pos);
    // Read before the rotation is set, so it shows the turn that comes from above: under a parent
    // turned by 30, a `rot` of 90 is stored as 60.
    const engine::Vec2 inherited = object.worldTransform().xAxis;
    if (rot) object.rotation = *rot - engine::Degrees(std::atan2(inherited.y, inherited.x));
    if (scale) object.scale = *scale;
    return object;
}

void PlayParticleWithSyncSeconds(engine::Particles* par, bool b, int loopSec) {
    if (!par) return;
    if (!b) return par->Stop();
    // At least 1, since a `loopSec` of 0 would make the remainder below divide by zero.
    const int loopFrames = std::max(loopSec * engine::kStepsPerSecond, 1);
    // The start depends on the world's frame count alone: in a loop of 120 frames, an effect
    // started at frame 250 begins 10 frames in.
    par->Play(par->world().frameCount() % loopFrames * engine::World::unscaledDeltaTime());
}

}  // namespace GUtil
