/*
 * Makes a page persistent and claims the back key when enabled, and tears it down on Close.
 */
#include "services/pages/ServicePage.h"

#include "engine/ui/Input.h"

void ServicePage::OnEnable() {
    object().MakePersistent();
    world().input().ClaimBack(*this, [this] { Close(); });
}

void ServicePage::Close() {
    // A second Close finds the object inactive and stops, so closed is not emitted again.
    if (!object().activeSelf()) return;
    SetActive(false);
    object().Destroy();
    closed.Emit();
}
