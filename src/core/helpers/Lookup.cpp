/*
 * Looks up objects by path or by name, and gives the current scene as a name or a number. The
 * `Try` functions return null silently, and their plain twins pass the same result through
 * `Reported`. A global search first walks the active objects, then, if allowed, goes on to
 * `SearchTopLevel`, which runs the recursive search under one top-level object after another.
 */
#include "core/helpers/Lookup.h"

namespace GUtil {

GameObject* TryGetChild(GameObject* parent, std::string_view path) {
    return parent && !path.empty() ? parent->Find(path) : nullptr;
}

GameObject* GetChild(GameObject* parent, std::string_view path) {
    return Reported(TryGetChild(parent, path), parent, path);
}

GameObject* FindChildRecursiveByName(GameObject* tr, std::string_view name) {
    // A null start leaves by the same return as a match, so callers need no check of their own.
    if (!tr || tr->name == name) return tr;
    for (const auto& child : tr->children()) {
        if (GameObject* found = FindChildRecursiveByName(child.get(), name)) return found;
    }
    return nullptr;
}

GameObject* TryGetChildByName(GameObject* parent, std::string_view name) {
    return FindChildRecursiveByName(parent, name);
}

GameObject* GetChildByName(GameObject* parent, std::string_view name) {
    return Reported(TryGetChildByName(parent, name), parent, name);
}

GameObject* TryGlobalFindByName(std::string_view name, bool includeInactive) {
    if (name.empty()) return nullptr;
    GameObject* active = nullptr;
    // The callback cannot stop the walk, so `!active` keeps the first match from being overwritten
    // by later ones.
    engine::World::current().root().Visit(false, [&](GameObject& object) {
        if (!active && object.name == name) active = &object;
    });
    return active || !includeInactive ? active : TryAllGlobalFindByName(name);
}

GameObject* GlobalFindByName(std::string_view name, bool includeInactive) {
    return Reported(TryGlobalFindByName(name, includeInactive), name);
}

GameObject* TryAllGlobalFindByName(std::string_view strName) {
    return SearchTopLevel([strName](GameObject* top) { return FindChildRecursiveByName(top, strName); });
}

std::string GetCurrentSceneName() { return engine::World::current().sceneName(); }

int GetLoadedLevel() {
    // The order is the result: "BootScene" gives 0 and "GameScene" 5, so moving an entry renumbers
    // the scenes.
    constexpr std::string_view kScenes[] = {"BootScene", "EmptyScene", "TitleScene",
                                            "CutScene",  "MainScene",  "GameScene"};
    const auto scene = std::ranges::find(kScenes, GetCurrentSceneName());
    return scene == std::end(kScenes) ? -1 : scene - kScenes;
}

}  // namespace GUtil
