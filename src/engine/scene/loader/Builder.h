#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/loader/Document.h"

namespace engine {

class Component;
class GameObject;

/// Makes scene objects from expanded <Object> elements: builds them all, loads their components, then wakes them.
class Builder {
public:
    /// Gives the objects made directly below `parent`. After a `LoadError` none of them is left.
    static std::vector<Ref<GameObject>> Build(std::span<const Node> nodes, GameObject& parent,
                                              const std::string& name = {});

private:
    void Fill(GameObject& object, const Node& node);
    void LoadComponents() const;

    std::vector<std::pair<Component*, const Node*>> components_;
};

}  // namespace engine
