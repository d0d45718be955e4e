#pragma once

#include <string>

#include "engine/scene/Registry.h"
#include "engine/ui/Label.h"

/// The title screen's panel that sends the player of an outdated build to the store.
///
/// Attributes: title, explanation, button (the paths of its labels).
class UpdatePopup : public engine::Component {
public:
    static void Declare(engine::Handlers<UpdatePopup>& handlers);

    void Load(const engine::Attributes& attributes) override;
    void Start() override;

    void GoToStore();

private:
    engine::Ref<engine::Label> mTitleLabel, mExplainLabel, mButtonLabel;
    std::string storeURL;
};
