/*
 * Plays the in-house ads through `PromotionPage::Play` and passes each result on, as a callback
 * for promotions and as signals for the poster.
 */
#include "services/ads/LocalAds.h"

#include <utility>

#include "services/ads/PromotionPage.h"

void PromotionAds::Show(const std::string& placement, std::function<void(AdResult)> onResult) {
    if (!IsReady(placement)) return onResult(AdResult::Failed);
    // Set before `Play`, which answers at once when the prefab fails; set afterwards, the flag
    // would stay true.
    mShowing = true;
    // The count wraps around the three prefabs, so the fourth ad is the first again: 3 % 3 = 0.
    PromotionPage::Play(mWorld, kPromotions[mShownCount++ % kPromotions.size()], [this, onResult](AdResult result) {
        mShowing = false;
        onResult(result);
    });
}

void PosterAds::Load(const AdRequest&, const std::string&) {
    mLoaded = true;
    loaded.Emit();
}

void PosterAds::Show() {
    // One load pays for one showing; without a new `Load`, a second call ends here and emits
    // nothing.
    if (!std::exchange(mLoaded, false)) return;
    PromotionPage::Play(mWorld, "Prefabs/Services/Promotions/Poster", [this](AdResult result) {
        if (result == AdResult::Failed) return loadFailed.Emit("the poster cannot be shown");
        if (result == AdResult::Finished) rewarded.Emit("reward", 1);
        closed.Emit();
    });
}
