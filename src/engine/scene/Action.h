#pragma once

#include <string>
#include <vector>

#include "engine/scene/Attributes.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Signal.h"

namespace engine {

/// What a widget does when it is used: the handlers that its scene file names, then the listeners that code connected.
///
/// The text is a list like "UIPopup.ButtonPress; OptionPopup.MoveButton(2)". Each handler runs on the nearest
/// component of its class on or above the widget, or else on the first one in the world.
class Action : public Signal<> {
public:
    void Load(const Attributes& attributes, std::string_view name, const Registry& registry);
    /// Appends the handler `name` of the very component `target`. A name that its class doesn't declare is a miss.
    void Add(Component& target, std::string_view name, int argument = 0);
    void Invoke(GameObject& sender);

private:
    struct Call {
        std::string text;
        const ComponentType* type;
        const ComponentType::Handler* handler;
        int argument;
        std::optional<Ref<Component>> target;
    };

    std::vector<Call> calls_;
};

}  // namespace engine
