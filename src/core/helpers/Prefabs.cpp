/*
 * Creates objects from prefabs or empty. The single form asks for a batch of one, so both share
 * the same clean-up and report.
 */
#include "core/helpers/Prefabs.h"

#include "engine/scene/World.h"

namespace GUtil {

std::vector<engine::Ref<GameObject>> NewPrefabGameObj(const std::string& pathPrefab, GameObject* parent, int nMax) {
    std::vector<engine::Ref<GameObject>> instances;
    for (int number = 0; number < nMax; ++number) {
        GameObject* instance = engine::World::current().Instantiate(pathPrefab, parent);
        if (!instance) break;
        instance->name += fmt::format("_{:02}", number);
        instance->position = {};
        // The scale is left as the prefab has it.
        instance->rotation = 0;
        instances.emplace_back(instance);
    }
    // If the third of three fails, the two already made are destroyed at once. A count of 0 or
    // less also ends in a report and an empty list.
    if (nMax > 0 && std::ssize(instances) == nMax) return instances;
    std::ranges::for_each(instances, SafeDestroyImmediate);
    Err_NoObj(fmt::format("NewPrefabGameObj({}, {})", pathPrefab, nMax));
    return {};
}

GameObject* NewPrefabGameObj(const std::string& pathPrefab, GameObject* parent) {
    const auto one = NewPrefabGameObj(pathPrefab, parent, 1);
    return one.empty() ? nullptr : one.front().get();
}

GameObject& NewGameObj(GameObject* parent, const std::string& name) {
    GameObject& object = engine::World::current().root().AddChild(name.empty() ? "GameObject" : name);
    // `SetParent` also hands on the parent's layer.
    if (parent) SetParent(&object, parent);
    return object;
}

}  // namespace GUtil
