#pragma once

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/TypeInfo.h"
#include "engine/scene/Component.h"

namespace engine {

/// A call of a handler that a scene file names: the widget's object, and the number in its brackets.
struct HandlerCall {
    GameObject& sender;
    int argument;
};

/// What scene files need to know of one component class.
struct ComponentType {
    using Handler = std::function<void(Component&, const HandlerCall&)>;

    std::unique_ptr<Component> (*create)() = nullptr;
    Component* (*findOn)(const GameObject&) = nullptr;
    std::map<std::string, Handler, std::less<>> handlers;
};

/// Collects the handlers of `T`, for its `static void Declare(engine::Handlers<T>&)`.
template <class T>
class Handlers {
public:
    explicit Handlers(ComponentType& type) : type_(type) {}

    /// A handler without an argument: onClick="Type.Name".
    template <class Base, class Result>
    void Add(const char* name, Result (Base::*method)()) {
        type_.handlers[name] = [method](Component& target, const HandlerCall&) { (static_cast<T&>(target).*method)(); };
    }
    /// A handler of an int, bool or enumeration, given as in onClick="Type.Name(2)"; or of a reference to the sending
    /// object or to a component on it.
    template <class Base, class Result, class Argument>
    void Add(const char* name, Result (Base::*method)(Argument)) {
        type_.handlers[name] = [method](Component& target, const HandlerCall& call) {
            (static_cast<T&>(target).*method)(ArgumentOf<Argument>(call));
        };
    }

private:
    template <class Argument>
    static Argument ArgumentOf(const HandlerCall& call) {
        using Plain = std::remove_cvref_t<Argument>;
        if constexpr (std::is_same_v<Plain, GameObject>) {
            return call.sender;
        } else if constexpr (std::is_base_of_v<Component, Plain>) {
            return *Ref<Plain>(call.sender.GetComponent<Plain>());
        } else {
            return static_cast<Argument>(call.argument);
        }
    }

    ComponentType& type_;
};

/// The component classes that scene files may name, each under its class name.
class Registry {
public:
    /// Starts with the engine's own components.
    Registry();

    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }
    const ComponentType* Find(std::string_view name) const;

private:
    template <class T>
    void AddOne() {
        ComponentType& type = types_[ShortTypeName(typeid(T))];
        type.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
        type.findOn = [](const GameObject& object) -> Component* { return object.GetComponent<T>(); };
        if constexpr (requires(Handlers<T> & handlers) { T::Declare(handlers); }) {
            Handlers<T> handlers(type);
            T::Declare(handlers);
        }
    }

    std::map<std::string, ComponentType, std::less<>> types_;
};

}  // namespace engine
