#pragma once

#include <mutex>

#include "engine/scene/World.h"
#include "platform/Device.h"

/// Base of the outside services' managers: one for a world's whole life, and none once that one is gone.
template <class T>
class Singleton : public engine::Component {
public:
    /// Found in the tree or made on a persistent object; null after shutdown.
    static T* Instance() {
        engine::World& world = engine::World::current();
        State& state = world.Slot<State>();
        if (state.m_ShuttingDown) {
            world.device().system.Log("[Singleton] Instance '" + engine::FullTypeName(typeid(T)) +
                                      "' already destroyed. Returning null.");
            return nullptr;
        }
        const std::lock_guard lock(state.m_Lock);
        if (!state.m_Instance) state.m_Instance = world.FindComponent<T>();
        if (!state.m_Instance) {
            engine::GameObject& holder = world.root().AddChild(engine::FullTypeName(typeid(T)) + " (Singleton)");
            holder.MakePersistent();
            state.m_Instance = &holder.AddComponent<T>();
        }
        return state.m_Instance;
    }

    /// The same for code that runs before the shutdown; afterwards it throws.
    static T& instance() { return *engine::Ref<T>(Instance()); }

    void OnApplicationQuit() override { ShutDown(); }
    void OnDestroy() override { ShutDown(); }

private:
    struct State {
        bool m_ShuttingDown = false;
        std::recursive_mutex m_Lock;
        engine::Ref<T> m_Instance;
    };

    void ShutDown() { world().template Slot<State>().m_ShuttingDown = true; }
};
