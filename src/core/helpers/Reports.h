#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

// What the helpers say when their target is missing. The player never sees it, but it fails a test.
namespace GUtil {

using engine::Component;
using engine::GameObject;

void Err_NoObj(std::string_view objName);
void Err_NoObj(const GameObject* go, std::string_view objName);
void Err_NoObj(std::string_view obj, std::string_view objName);
void Err_NoObj(const GameObject* go, std::string_view objName, std::string_view param0);
void Err_NoObj(std::string_view go, std::string_view param0, std::string_view param1);

std::string GetObjName(const GameObject* v);
std::string GetObjName(const Component* v);

/// Passes a look-up's result on, with a report when it is empty.
template <class T, class... Report>
T* Reported(T* found, const Report&... report) {
    if (!found) Err_NoObj(report...);
    return found;
}

inline GameObject* ObjectOf(const Component* co) { return co ? &co->object() : nullptr; }

template <class T>
T* ComponentOf(const GameObject* go) {
    return go ? go->GetComponent<T>() : nullptr;
}

}  // namespace GUtil
