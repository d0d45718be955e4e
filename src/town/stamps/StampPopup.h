#pragma once

#include "core/ui/UIPopup.h"

/// The daily draw: a reel of the three stamps that slows down and stops on the day's.
class StampPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<StampPopup>& handlers);
    /// Draws at once: the stamp and the date stand, whatever becomes of the popup.
    void ShowPopup() override;
    /// Draws again, after an ad for which the first stamp was taken back.
    void AdRefresh();
    void AdButton();
    void GetButton();

private:
    void Draw(bool mayChange);
    engine::Routine ReelRoutine(int drawnKind);
    void ShowKind(int kind);
    void EnableButtons(bool enabled);
};
