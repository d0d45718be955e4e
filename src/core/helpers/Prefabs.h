#pragma once

#include <fmt/core.h>

#include <functional>
#include <vector>

#include "core/helpers/Objects.h"
#include "engine/TypeInfo.h"

// Making objects. A batch is made whole or not at all; a null parent is the top level.
namespace GUtil {

/// Instances at their parent's origin, named after the prefab: Box_00, Box_01...
std::vector<engine::Ref<GameObject>> NewPrefabGameObj(const std::string& pathPrefab, GameObject* parent, int nMax);
GameObject* NewPrefabGameObj(const std::string& pathPrefab, GameObject* parent);

template <class T>
std::vector<engine::Ref<T>> NewPrefabGameObj(const std::string& pathPrefab, GameObject* parent, int nMax) {
    const auto instances = NewPrefabGameObj(pathPrefab, parent, nMax);
    std::vector<engine::Ref<T>> components;
    for (GameObject* instance : instances) {
        if (T* component = ComponentOf<T>(instance)) components.emplace_back(component);
    }
    if (!instances.empty() && components.size() == instances.size()) return components;
    for (GameObject* instance : instances) SafeDestroyImmediate(instance);
    Err_NoObj(fmt::format("NewPrefabGameObj({}, {}) => Type {})", pathPrefab, nMax, engine::ShortTypeName(typeid(T))));
    return {};
}
template <class T>
T* NewPrefabGameObj(const std::string& pathPrefab, GameObject* parent) {
    const auto one = NewPrefabGameObj<T>(pathPrefab, parent, 1);
    return one.empty() ? nullptr : one.front().get();
}

template <class T>
using FuncSet_UIObj = std::function<void(GameObject& go, T& data, int listNo)>;

/// One row for each entry of `lstItem`, each handed to `funcSetItem`.
template <class T>
std::vector<engine::Ref<T>> FillItemUIObj(const std::string& pathPrefab, GameObject* goParent,
                                          const FuncSet_UIObj<T>& funcSetItem, const auto& lstItem,
                                          bool deleteChildAll) {
    if (deleteChildAll) SafeDestroyImmediateChildAll(goParent);
    std::vector<engine::Ref<T>> rows;
    if (goParent) rows = NewPrefabGameObj<T>(pathPrefab, goParent, std::ssize(lstItem));
    if (rows.empty()) Err_NoObj("Fail:FillItemUIObj", pathPrefab);
    for (int listNo = 0; listNo < std::ssize(rows); ++listNo) {
        if (funcSetItem && rows[listNo]) funcSetItem(rows[listNo]->object(), *rows[listNo], listNo);
    }
    return rows;
}

GameObject& NewGameObj(GameObject* parent, const std::string& name);

template <class T>
T* GetOrAddComponent(GameObject* go) {
    T* existing = ComponentOf<T>(go);
    return existing || !go ? existing : &go->AddComponent<T>();
}
/// Adds one only when there is none.
template <class T>
T* AddComponent(GameObject* go) {
    return Reported(GetOrAddComponent<T>(go), "AddComponent : GameObject(NULL)");
}

}  // namespace GUtil
