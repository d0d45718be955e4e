#pragma once

#include "engine/scene/World.h"

namespace Utils {

/// What all managers share, whatever their class: the start-up calls `PreLoad` and waits for `bLoad`.
class Manager : public engine::Component {
public:
    bool bLoad = false;

    virtual void PreLoad() {}
    /// Runs when the component has woken and registered as the instance.
    virtual void AwakeSelf() {}
};

/// Base of the managers and windows of which a world has one. A class that overrides `Awake` does not register when it
/// wakes; the first use finds it.
template <class T>
class MonoSingleton : public Manager {
public:
    /// The registered instance, or else one found in the tree or made on a new object, which then outlives its scene
    /// if it is at the top level.
    static T& instance() {
        engine::Ref<T>& registered = m_Instance();
        if (T* known = registered) return *known;
        engine::World& world = engine::World::current();
        T* resolved = world.FindComponent<T>();
        if (!resolved) resolved = &world.root().AddChild(engine::FullTypeName(typeid(T))).template AddComponent<T>();
        registered = resolved;
        resolved->object().MakePersistent();
        return *resolved;
    }

    /// Whether a live instance is registered; it neither searches nor creates.
    static bool isCreated() { return m_Instance() != nullptr; }

    void Awake() override {
        // A use that found this very component before it woke must not cost it its `AwakeSelf`.
        if (isCreated() && m_Instance().get() != this) return;
        m_Instance() = static_cast<T*>(this);
        AwakeSelf();
    }

    void OnApplicationQuit() override { m_Instance() = nullptr; }

private:
    static engine::Ref<T>& m_Instance() { return engine::World::current().Slot<engine::Ref<T>>(); }
};

}  // namespace Utils

using Utils::MonoSingleton;
