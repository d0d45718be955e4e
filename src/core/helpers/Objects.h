#pragma once

#include <vector>

#include "core/helpers/Reports.h"

namespace engine {
class Collider;
}

// Showing, placing and destroying objects that may be missing. "Active" is an object's own flag.
namespace GUtil {

void TrySetActive(GameObject* go, bool bActive);
void SetActive(GameObject* go, bool bActive);
void SetActive(const Component* co, bool bActive);
void SetActive(GameObject* parent, std::string_view path, bool bActive);
void SetActive(const Component* parent, std::string_view path, bool bActive);
bool IsActive(const GameObject* go);
bool IsActive(const Component* co);
bool IsActive(GameObject* parent, std::string_view path);
bool IsActive(const Component* parent, std::string_view path);
void SetColliderEnable(engine::Collider* co, bool bEnable);

/// Keeps the local placement, and takes the parent's layer.
void SetParent(GameObject* tr, GameObject* trParent);
/// Keeps the placement on the screen, and takes the parent's layer.
void SetParentWorld(GameObject* tr, GameObject* trParent);
/// Keeps the placement on the screen, and the layer.
void TrSetParentOnly(GameObject* goChild, GameObject* trParent);
void TrSetParentOnly(const Component* coChild, GameObject* trParent);
/// Also sets it on everything below. The named layers are "Default" and "UI".
void SetLayer(GameObject* go, int layer);
void SetLayer(GameObject* go, std::string_view layerName);
void SetLocalPosition(GameObject* go, engine::Vec2 pos);
void SetUILocalPos(GameObject* go, engine::Vec2 localPos);
void SetUILocalPos(const Component* co, engine::Vec2 localPos);
void InitLocalPos(GameObject* go);

/// At the end of the frame, unless the name says otherwise.
void SafeDestroy(GameObject* go);
void SafeDestroyImmediate(GameObject* go);
void SafeDestroyChildAll(GameObject* go);
void SafeDestroyImmediateChildAll(GameObject* go);
/// Destroys the objects, or the components' objects, and empties the list.
template <class T>
void SafeDestroyList(std::vector<engine::Ref<T>>& list) {
    for (T* entry : list) {
        if constexpr (std::is_same_v<T, GameObject>) {
            SafeDestroy(entry);
        } else {
            SafeDestroy(ObjectOf(entry));
        }
    }
    list.clear();
}
/// Removes the game's components and leaves the engine's.
void DestoryScript(GameObject* obj);

}  // namespace GUtil
