#pragma once

#include <concepts>

#include "core/helpers/Reports.h"
#include "engine/scene/World.h"

// Finding objects and components, hidden ones included. What is not found is null, and reported unless by a `Try` form.
namespace GUtil {

GameObject* TryGetChild(GameObject* parent, std::string_view path);
GameObject* GetChild(GameObject* parent, std::string_view path);

/// The first object of that name, depth first, starting with `tr` itself.
GameObject* FindChildRecursiveByName(GameObject* tr, std::string_view name);
GameObject* TryGetChildByName(GameObject* parent, std::string_view name);
GameObject* GetChildByName(GameObject* parent, std::string_view name);

template <class T>
T* GetChild(GameObject* parent, std::string_view path) {
    return ComponentOf<T>(GetChild(parent, path));
}
/// Unlike the other `Try` forms, this one reports a missing child.
template <class T>
T* TryGetChild(GameObject* parent, std::string_view path) {
    return GetChild<T>(parent, path);
}
/// The first `T` on or below the parent. The flag must be a real bool, or a literal path would convert to one.
template <class T>
T* TryGetChild(GameObject* parent, std::same_as<bool> auto includeInactive) {
    return parent ? parent->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
T* GetChild(GameObject* parent, std::same_as<bool> auto includeInactive) {
    return Reported(TryGetChild<T>(parent, includeInactive), engine::ShortTypeName(typeid(T)), "GetChild Fail !!");
}
template <class T>
T* TryGetChildByName(GameObject* parent, std::string_view name) {
    return ComponentOf<T>(TryGetChildByName(parent, name));
}
template <class T>
T* GetChildByName(GameObject* parent, std::string_view name) {
    return Reported(TryGetChildByName<T>(parent, name), parent, name);
}

/// Searches all of each shown top-level object, and only then the hidden ones.
template <class Search>
auto SearchTopLevel(const Search& search) -> decltype(search(nullptr)) {
    for (const bool shown : {true, false}) {
        for (const auto& top : engine::World::current().root().children()) {
            if (top->activeSelf() != shown) continue;
            if (auto* found = search(top.get())) return found;
        }
    }
    return nullptr;
}

/// The whole world; an active object is preferred to a hidden one.
GameObject* TryGlobalFindByName(std::string_view name, bool includeInactive);
GameObject* GlobalFindByName(std::string_view name, bool includeInactive);
GameObject* TryAllGlobalFindByName(std::string_view strName);

template <class T>
T* TryGlobalFindByName(std::string_view name, bool includeInactive) {
    return ComponentOf<T>(TryGlobalFindByName(name, includeInactive));
}
template <class T>
T* GlobalFindByName(std::string_view name, bool includeInactive) {
    return Reported(TryGlobalFindByName<T>(name, includeInactive), engine::ShortTypeName(typeid(T)), name);
}
template <class T>
T* TryAllGlobalFind() {
    return SearchTopLevel([](GameObject* top) { return top->GetComponentInChildren<T>(); });
}
template <class T>
T* TryGlobalFind(bool includeInactive) {
    T* active = engine::World::current().FindComponent<T>(false);
    return active || !includeInactive ? active : TryAllGlobalFind<T>();
}
/// Reports whenever no active one is found.
template <class T>
T* GlobalFind(bool includeInactive) {
    Reported(TryGlobalFind<T>(false), engine::ShortTypeName(typeid(T)));
    return TryGlobalFind<T>(includeInactive);
}

std::string GetCurrentSceneName();
inline std::string GetLoadedLevelName() { return GetCurrentSceneName(); }
/// The scene's number, counting from the boot scene; -1 for one that is not the game's.
int GetLoadedLevel();

}  // namespace GUtil
