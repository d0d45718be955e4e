/*
 * Fills the three labels of an update panel and works out its store address at start, then opens
 * that address when the GoToStore handler runs. Load has to bind the labels before Start writes to
 * them, and Start has to set the address before GoToStore uses it.
 */
#include "services/dialogs/UpdatePopup.h"

#include "core/flow/Preferences.h"
#include "engine/scene/Attributes.h"
#include "services/web/Addresses.h"
#include "services/web/BrowserPage.h"

void UpdatePopup::Declare(engine::Handlers<UpdatePopup>& handlers) {
    handlers.Add("GoToStore", &UpdatePopup::GoToStore);
}

void UpdatePopup::Load(const engine::Attributes& attributes) {
    attributes.Read("title", mTitleLabel);
    attributes.Read("explanation", mExplainLabel);
    attributes.Read("button", mButtonLabel);
}

// An outdated build never loads its tables, so the panel carries its own texts.
void UpdatePopup::Start() {
    // Every language other than Korean gets the English texts.
    const bool korean = StoredOrDeviceLanguage(world().device()) == LanguageType::Korean;
    mTitleLabel->SetText(korean ? "업데이트" : "Update");
    mExplainLabel->SetText(korean ? "새로운 버전이 나왔습니다.\n업데이트를 해주세요."
                                  : "A new version is out.\nPlease update.");
    mButtonLabel->SetText(korean ? "마켓 이동" : "Move Market");
    storeURL = StoreAddress(world().device());
}

void UpdatePopup::GoToStore() { OpenAddress(world(), storeURL); }
