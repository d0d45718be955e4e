#pragma once

#include <map>

#include "core/MonoSingleton.h"
#include "engine/scene/Registry.h"

class IData;

/// Shows the house's furnishings: the decorations owned, a buy marker for each of the others, and the incubators.
class DecoUIManager : public Utils::MonoSingleton<DecoUIManager> {
public:
    static void Declare(engine::Handlers<DecoUIManager>& handlers);
    void Load(const engine::Attributes& attributes) override;
    void AwakeSelf() override;

    /// Also recomputes the decorations' bonuses.
    void RefreshUI();
    /// Offers the decoration whose goods id the marker carries.
    void PlusButton(const IData& goods);

private:
    std::map<int, engine::Ref<engine::GameObject>> mDecoDictionary;
    std::map<int, engine::Ref<engine::GameObject>> mDecoPluseDictionary;
    engine::Ref<engine::GameObject> hatchItem1, hatchItem2;
    engine::Ref<engine::GameObject> towenItem1, towenItem2;
};
