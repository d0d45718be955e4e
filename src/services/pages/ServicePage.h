#pragma once

#include "engine/scene/World.h"

/// A screen of an outside service: it lies over the whole game, takes the back key, and is gone once closed.
class ServicePage : public engine::Component {
public:
    static void Declare(engine::Handlers<ServicePage>& handlers) { handlers.Add("Close", &ServicePage::Close); }

    /// Shows a prefab whose root is a `Page`; null when it cannot be built.
    template <class Page>
    static Page* Show(engine::World& world, const std::string& prefab) {
        engine::GameObject* object = world.Instantiate(prefab, nullptr);
        return object ? object->GetComponent<Page>() : nullptr;
    }

    void Close();
    void OnEnable() override;

    engine::Signal<> closed;
};
