#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// An announcement that any number of listeners hear, in the order they connected.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// Listens until `owner` is destroyed.
    void Connect(Component& owner, Listener listener) { connections_.push_back({&owner, true, std::move(listener)}); }
    /// Listens for as long as the signal exists.
    void Connect(Listener listener) { connections_.push_back({nullptr, false, std::move(listener)}); }
    void DisconnectAll() { connections_.clear(); }

    void Emit(Args... args) {
        std::erase_if(connections_, [](const Connection& connection) { return connection.ended(); });
        // A copy, because a listener may connect others.
        for (const Connection& connection : std::vector(connections_)) {
            if (!connection.ended()) connection.listener(args...);
        }
    }

private:
    struct Connection {
        Ref<Component> owner;
        bool owned;
        Listener listener;

        bool ended() const { return owned && !owner; }
    };

    std::vector<Connection> connections_;
};

}  // namespace engine
