#pragma once

#include <deque>

#include "core/ui/Dialogs.h"
#include "core/ui/UIPopup.h"
#include "engine/ui/Label.h"

/// The game's message box; its confirm may lead on to the shop or the team screen.
class CommonPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<CommonPopup>& handlers);
    void CreateUIObj() override;
    using UIPopup::ShowPopup;
    void ShowPopup(const std::string& key, CommonPopupType ePopupType);
    /// A message with only the confirm button. Shown over another, it waits for that one to close, so neither is lost.
    void ShowMessage(const std::string& key);
    void ClosePopup() override;
    void CancelButton() { ClosePopup(); }
    void ConfirmButton();

private:
    std::deque<std::string> mWaitingMessages;
    engine::Ref<engine::Label> mExplainLabel;
    engine::Ref<engine::GameObject> mConfirmButton;
    engine::Ref<engine::GameObject> mCancelButton;
    engine::Ref<engine::Label> mConfirmText;
    engine::Ref<engine::Label> mCancelText;
    CommonPopupType eCommonPopupType = CommonPopupType::None;
};
