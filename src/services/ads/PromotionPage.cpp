/*
 * Runs the countdown of a full-screen ad and reports, when the page closes, whether it was watched
 * to the end.
 */
#include "services/ads/PromotionPage.h"

#include <cmath>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

void PromotionPage::Play(engine::World& world, const std::string& prefab, std::function<void(AdResult)> onResult) {
    auto* page = Show<PromotionPage>(world, prefab);
    if (!page) return onResult(AdResult::Failed);
    // The time left at closing decides: closing with 2 seconds to go is `Skipped`, while `Update`
    // closes at zero or below, which is `Finished`.
    page->closed.Connect(
        [page, onResult] { onResult(page->mSecondsLeft > 0 ? AdResult::Skipped : AdResult::Finished); });
}

void PromotionPage::Update() {
    // Unscaled, because the battle that asks for an ad may be paused.
    mSecondsLeft -= world().unscaledDeltaTime();
    if (mSecondsLeft <= 0) return Close();
    // Rounded up, so 4.2 seconds left reads 5 and the label does not reach 0 while the page is
    // open.
    Child<engine::Label>("Countdown/Seconds")->SetText(std::to_string(static_cast<int>(std::ceil(mSecondsLeft))));
    Child<engine::Sprite>("Countdown/Ring")->fillAmount = mSecondsLeft / kSeconds;
}
