/*
 * Declares a popup derived from UIPopup that holds five label references and an address string,
 * with handlers registered through a static Declare.
 */
#pragma once

#include <string>

#include "core/ui/UIPopup.h"
#include "engine/ui/Label.h"

/// Lisa's request for a store review.
class ReviewPopup : public UIPopup {
public:
    static void Declare(engine::Handlers<ReviewPopup>& handlers);

    void CreateUIObj() override;
    void ShowPopup() override;

    void OpenURL();
    void CancelButton();

private:
    engine::Ref<engine::Label> mTitleLabel, mDialogLabel, mExplainLabel, mConfirmText, mCancelText;
    std::string playstoreURL;
};
