#pragma once

#include "engine/scene/Registry.h"

/// Base of every popup and screen panel. Any button below one may name "UIPopup.ButtonPress" and "UIPopup.ClosePopup".
class UIPopup : public engine::Component {
public:
    /// The panel's own object, once `CreateUIObj` has run.
    engine::Ref<engine::GameObject> mGo;

    static void Declare(engine::Handlers<UIPopup>& handlers);

    /// Finds the panel's widgets.
    virtual void CreateUIObj() {}
    virtual void ShowPopup() { SetActive(true); }
    virtual void ClosePopup() { SetActive(false); }
    virtual void ButtonPress();

protected:
    /// Sets `mGo` and gives true the first time: a `CreateUIObj` begins with `if (!BeginSetUp()) return;`.
    bool BeginSetUp() { return !std::exchange(mGo, &object()); }
};
