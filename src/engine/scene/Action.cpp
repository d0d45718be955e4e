/*
 * Turns text such as "Door.Open(2)" into calls on component handlers, and runs them for a sender.
 * Load and Add both look the handler up beforehand, so Invoke has only the target left to find. A
 * call from Add keeps a reference to its target; one from Load has none, and its target is
 * searched for at each Invoke.
 */
#include "engine/scene/Action.h"

#include <charconv>
#include <sstream>

#include "engine/scene/World.h"

namespace engine {
namespace {

const ComponentType::Handler* FindHandler(const ComponentType* type, std::string_view name) {
    if (!type) return nullptr;
    const auto match = type->handlers.find(name);
    return match == type->handlers.end() ? nullptr : &match->second;
}

/// The number in "(2)", "(true)" or "(false)"; 0 for no brackets at all.
std::optional<int> ParseArgument(std::string_view brackets) {
    if (brackets.empty() || brackets == "(false)") return 0;
    if (brackets == "(true)") return 1;
    int number = 0;
    const char* close = brackets.data() + brackets.size() - 1;
    // The whole inside must be a number: "(2)" gives 2, while "()" and "(2x)" give nothing.
    const auto [end, error] = std::from_chars(brackets.data() + 1, close, number);
    if (error != std::errc() || end != close || *close != ')') return std::nullopt;
    return number;
}

Component* FindTarget(const ComponentType& type, GameObject& sender) {
    Component* target = nullptr;
    // The nearest wins: the sender itself, then its ancestors, then the first match in a walk from
    // the root.
    for (GameObject* object = &sender; object && !target; object = object->parent()) target = type.findOn(*object);
    if (target) return target;
    sender.world().root().Visit(true, [&](GameObject& object) {
        if (!target) target = type.findOn(object);
    });
    return target;
}

}  // namespace

void Action::Load(const Attributes& attributes, std::string_view name, const Registry& registry) {
    auto list = attributes.Get<std::string>(name);
    if (list.empty()) return;
    std::ranges::replace(list, ';', ' ');
    std::istringstream words(list);
    for (std::string text; words >> text;) {
        // For "Door.Open(2)", `open` is 9 and `dot` 4; without brackets `open` is the text's
        // length.
        const std::size_t open = std::min(text.find('('), text.size());
        const std::size_t dot = std::min(text.find('.'), open);
        const ComponentType* type = registry.Find(text.substr(0, dot));
        const auto* handler = dot < open ? FindHandler(type, text.substr(dot + 1, open - dot - 1)) : nullptr;
        const std::optional<int> argument = ParseArgument(std::string_view(text).substr(open));
        if (!handler || !argument) attributes.Fail("there is no handler " + text);
        calls_.push_back({text, type, handler, *argument, std::nullopt});
    }
}

void Action::Add(Component& target, std::string_view name, int argument) {
    const std::string typeName = ShortTypeName(typeid(target));
    const std::string text = typeName + "." + std::string(name);
    const ComponentType* type = target.world().registry().Find(typeName);
    const ComponentType::Handler* handler = FindHandler(type, name);
    if (!handler) return target.world().Miss("there is no handler " + text);
    calls_.push_back({text, type, handler, argument, Ref<Component>(&target)});
}

void Action::Invoke(GameObject& sender) {
    World& world = sender.world();
    // Goes through a copy, so that a handler may change `calls_` while it runs.
    for (const Call& call : std::vector(calls_)) {
        // Once a handler has ended the sender, the remaining calls and the Emit are dropped.
        if (!sender.alive()) return;
        if (Component* target = call.target ? call.target->get() : FindTarget(*call.type, sender)) {
            world.Attempt([&] { (*call.handler)(*target, {sender, call.argument}); });
        } else if (!call.target) {
            // Only a search that finds nothing is reported; a target from Add that is gone is
            // passed over silently.
            world.Miss("nothing handles " + call.text + " for " + sender.path());
        }
    }
    world.Attempt([this] { Emit(); });
}

}  // namespace engine
