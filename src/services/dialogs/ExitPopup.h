#pragma once

#include "core/ui/UIPopup.h"
#include "engine/scene/Signal.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

/// Asks whether to quit, under a banner for the maker's other game.
///
/// Attributes: isQuit.
class ExitPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<ExitPopup>& handlers);

    void Load(const engine::Attributes& attributes) override;
    void CreateUIObj() override;
    void ShowPopup() override;

    void Cancel();
    void ExitGame() { Quit(); }
    void OnClickBanner();
    /// Saves and ends the game at the end of this frame.
    static void Quit();

    /// The player stays: the hub closes itself.
    engine::Signal<> cancelled;
    /// While set, `Cancel` does nothing.
    bool bIsQuit = false;

private:
    engine::Ref<engine::Label> mTitleLabel, mExplainLabel, mDialogLabel;
    engine::Ref<engine::Label> mConfirmButtonLabel, mCancelButtonLabel, mPlayLabel;
    engine::Ref<engine::GameObject> mPlayButton;
    engine::Ref<engine::Sprite> mBannerText;
};
