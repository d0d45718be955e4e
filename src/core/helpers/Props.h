#pragma once

#include <optional>

#include "core/helpers/Reports.h"
#include "engine/Color.h"
#include "engine/scene/World.h"
#include "engine/scene/loader/Resources.h"

namespace engine {
class Particles;
}

// What it takes to mock a scene up from code: plain shapes, loose resources, copies and effects that run in step.
namespace GUtil {

/// Seen from the front, the first two are a square and a disc of one unit.
enum class PrimitiveType { Cube, Sphere };

/// `pos` and `rot` are on the screen, `scale` is local.
GameObject& NewPrimitiveGameObject(PrimitiveType primType, GameObject* trParent, const std::string& objName,
                                   std::optional<engine::Vec2> pos = {}, std::optional<float> rot = {},
                                   std::optional<engine::Vec2> scale = {}, std::optional<engine::Color> col = {});
/// Flat pictures are not lit.
inline void SetLightProbeUsage(GameObject*, bool) {}

/// Starts an effect in the same phase as all others with that `loopSec`, or stops it.
void PlayParticleWithSyncSeconds(engine::Particles* par, bool b, int loopSec);

/// An `engine::Picture`, or a document as an `engine::Node`.
template <class T>
const T* NewResourcesLoad(const std::string& path) {
    engine::Resources& resources = engine::World::current().resources();
    const T* resource = nullptr;
    if constexpr (std::is_same_v<T, engine::Picture>) {
        resource = resources.FindPicture(path);
    } else if (resources.HasDocument(path)) {
        resource = &resources.Document(path);
    }
    return Reported(resource, path, engine::ShortTypeName(typeid(T)));
}

/// The game's data are values, so a copy is a deep one.
template <class T>
T CopyData(const T& src) {
    return src;
}

}  // namespace GUtil
