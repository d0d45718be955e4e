/*
 * Switches, places, layers and destroys objects, with null allowed for the target. The overloads
 * for components and paths first find the object and then call the overload that takes one. Many
 * of them use `Reported`, which hands a null on after reporting it, so the last step checks again.
 * Moves that keep the world placement share one helper, and their callers decide whether the layer
 * follows.
 */
#include "core/helpers/Objects.h"

#include "core/helpers/Lookup.h"
#include "engine/ui/Collider.h"

namespace GUtil {
namespace {

constexpr auto kNoName = "no_name";
constexpr auto kNoComponent = "SetActive(Component=>NULL)";

// Works out the local transform that gives the same world placement under the new parent; a null
// parent counts as the identity. The world values must be read before `SetParent`, as they depend
// on the old parent.
void MoveKeepingWorldPlacement(GameObject& object, GameObject* parent) {
    const engine::Transform above = parent ? parent->worldTransform() : engine::Transform{};
    const engine::Transform local = above.Inverse() * object.worldTransform();
    const engine::Vec2 where = object.worldPosition();
    object.SetParent(parent);
    // Lengths have no sign, so a flip, seen as a negative determinant, has to be kept in
    // `mirrored`. The angle comes from the y axis: (0, 1) gives 0 degrees and (-1, 0) gives 90.
    object.mirrored = local.Determinant() < 0;
    object.scale = {local.xAxis.Length(), local.yAxis.Length()};
    object.rotation = engine::Degrees(std::atan2(-local.yAxis.x, local.yAxis.y));
    object.SetWorldPosition(where);
}

}  // namespace

void TrySetActive(GameObject* go, bool bActive) {
    if (go) go->SetActive(bActive);
}

void SetActive(GameObject* go, bool bActive) { TrySetActive(Reported(go, go, kNoName), bActive); }
void SetActive(const Component* co, bool bActive) { TrySetActive(Reported(ObjectOf(co), kNoComponent), bActive); }
// A missing child is reported with its path by `GetChild`, and once more as "no_name" by the
// overload called here.
void SetActive(GameObject* parent, std::string_view path, bool bActive) { SetActive(GetChild(parent, path), bActive); }

void SetActive(const Component* parent, std::string_view path, bool bActive) {
    // The check must come first, since the object is reached by dereferencing the component.
    if (Reported(parent, kNoComponent, path)) SetActive(&parent->object(), path, bActive);
}

bool IsActive(const GameObject* go) { return Reported(go, go, kNoName) && go->activeSelf(); }
// A null component is simply inactive, without the report that a null object gets.
bool IsActive(const Component* co) { return co && co->object().activeSelf(); }

bool IsActive(GameObject* parent, std::string_view path) {
    // Stops at a null parent, so that only this one report is made and `GetChild` adds none.
    return Reported(parent, parent, path) && IsActive(GetChild(parent, path));
}

bool IsActive(const Component* parent, std::string_view path) { return parent && IsActive(&parent->object(), path); }

void SetColliderEnable(engine::Collider* co, bool bEnable) {
    if (Reported(co, "SetColliderEnable(Collider =>NULL)")) co->SetEnabled(bEnable);
}

void SetParent(GameObject* tr, GameObject* trParent) {
    if (!tr) return;
    tr->SetParent(trParent);
    // At the top level there is no layer to take, so the object keeps its own.
    if (trParent) SetLayer(tr, trParent->layer);
}

void SetParentWorld(GameObject* tr, GameObject* trParent) {
    if (!tr) return;
    MoveKeepingWorldPlacement(*tr, trParent);
    if (trParent) SetLayer(tr, trParent->layer);
}

void TrSetParentOnly(GameObject* goChild, GameObject* trParent) {
    if (Reported(goChild, "TrSetParentOnly", "Parent:" + GetObjName(trParent)))
        MoveKeepingWorldPlacement(*goChild, trParent);
}

void TrSetParentOnly(const Component* coChild, GameObject* trParent) { TrSetParentOnly(ObjectOf(coChild), trParent); }

void SetLayer(GameObject* go, int layer) {
    if (Reported(go, go, kNoName)) go->SetLayerRecursively(layer);
}

void SetLayer(GameObject* go, std::string_view layerName) {
    // Any other name is reported and leaves the layer unchanged.
    if (layerName != "UI" && layerName != "Default") return Err_NoObj(go, "SetLayer", layerName);
    SetLayer(go, layerName == "UI" ? engine::kUiLayer : 0);
}

void SetLocalPosition(GameObject* go, engine::Vec2 pos) { SetUILocalPos(Reported(go, go, kNoName), pos); }

void SetUILocalPos(GameObject* go, engine::Vec2 localPos) {
    if (go) go->position = localPos;
}

void SetUILocalPos(const Component* co, engine::Vec2 localPos) { SetUILocalPos(ObjectOf(co), localPos); }

// Resets the whole local placement, with rotation, mirroring and scale, not just the position.
void InitLocalPos(GameObject* go) {
    if (!Reported(go, go, kNoName)) return;
    go->position = {};
    go->rotation = 0;
    go->mirrored = false;
    go->scale = {1, 1};
}

void SafeDestroy(GameObject* go) {
    if (go) go->Destroy();
}

void SafeDestroyImmediate(GameObject* go) {
    if (go) go->DestroyImmediate();
}

void SafeDestroyChildAll(GameObject* go) {
    if (!go) return;
    // These children go at the end of the frame, so the list can be walked directly, unlike in the
    // immediate form.
    for (const auto& child : go->children()) child->Destroy();
}

void SafeDestroyImmediateChildAll(GameObject* go) {
    if (!go) return;
    // A child's last words may destroy its siblings.
    std::vector<engine::Ref<GameObject>> children;
    for (const auto& child : go->children()) children.emplace_back(child.get());
    // Last child first. A reference whose object has already gone reads as null, and
    // `SafeDestroyImmediate` skips it.
    std::for_each(children.rbegin(), children.rend(), SafeDestroyImmediate);
}

void DestoryScript(GameObject* obj) {
    if (!obj) return;
    std::vector<engine::Ref<Component>> scripts;
    for (const auto& component : obj->components()) {
        // `typeid` sees the actual type, so a game class derived from an engine one counts as the
        // game's.
        if (!engine::FullTypeName(typeid(*component)).starts_with("engine.")) scripts.emplace_back(component.get());
    }
    // Removal waits for a second pass because it changes the list walked above. The null check
    // covers a script that went away along with an earlier one.
    for (Component* script : scripts) {
        if (script) obj->RemoveComponent(*script);
    }
}

}  // namespace GUtil
