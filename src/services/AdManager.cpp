/*
 * Carries a rewarded ad from request to payment. AD_Show records a claim and the placement, then a
 * routine polls the primary service until the placement is ready and shows it. A failed result
 * loads a fallback ad, whose signals show it and report its reward. Both services end in OnReward,
 * which uses up the claim and emits the reward with the kept index. One claim, one placement and
 * one index are shared by all requests, so a new request replaces the one before it.
 */
#include "services/AdManager.h"

#include <fmt/core.h>

#include "core/ui/Dialogs.h"
#include "engine/scene/Attributes.h"
#include "platform/Device.h"
#include "player/User.h"
#include "services/AnalyticsMgr.h"
#include "services/Provider.h"

namespace {

constexpr float kPollSeconds = 0.05F;
constexpr float kPatienceSeconds = 30;

// Only these types bring an index of their own; for the others AD_Show leaves currentInvenId at
// its earlier value.
bool KeepsIndex(RewardVideoType type) {
    using enum RewardVideoType;
    return type == InfoReward || type == RevivalReward || type == ResultReward || type == AutoHatch;
}

}  // namespace

// testMode has to be read before Start, which passes it to the primary service.
void AdManager::Load(const engine::Attributes& attributes) { attributes.Read("testMode", testMode); }

void AdManager::Start() {
    InitializePrimaryAds();
    InitializeFallbackAds();
}

void AdManager::InitializePrimaryAds() {
    auto& ads = Provider<PrimaryAds>(world());
    if (!ads.IsInitialized() && ads.IsSupported()) ads.Initialize(world().device().settings.adsId, testMode);
}

void AdManager::InitializeFallbackAds() {
    // The flag lets the handlers connect once; a second set would react twice to each signal.
    if (std::exchange(bRewardInstanceLoaded, true)) return;
    auto& ads = Provider<FallbackAds>(world());
    ads.loaded.Connect(*this, [this] {
        // Stopping the earlier routine keeps two loads from leading to two shows.
        StopRoutine(mFallbackRoutine);
        mFallbackRoutine = StartRoutine(ShowFallbackRoutine());
    });
    ads.closed.Connect(*this, [this] { Log("The fallback ad has closed"); });
    ads.rewarded.Connect(*this, [this](const std::string& type, double amount) {
        Log(fmt::format("The fallback ad pays {} {}", amount, type));
        OnReward();
    });
    ads.loadFailed.Connect(*this, [this](const std::string& why) { Log("No fallback ad: " + why); });
}

bool AdManager::IsConnected() const {
    return !Provider<PrimaryAds>(world()).NeedsNetwork() || world().device().system.IsOnline();
}

void AdManager::AD_Show(int invenId, RewardVideoType type) {
    if (!IsConnected()) {
        Dialogs::current().ShowCommonPopup("UI_Error_Disconnect_Internet", CommonPopupType::None);
        return;
    }
    // Counted before the placement lookup, so a type without a placement is still recorded as a
    // watch.
    AnalyticsMgr::instance().Retention("watch_ads");
    const auto placement = PlacementOf(type);
    if (!placement) return;
    if (KeepsIndex(type)) currentInvenId = invenId;
    mClaim.emplace(world(), type, currentInvenId);
    RequestPrimaryAd(std::string(*placement));
}

void AdManager::RequestPrimaryAd(const std::string& placement) {
    StopRoutine(showRoutine);
    currentRewardId = placement;
    showRoutine = StartRoutine(ShowWhenReadyRoutine(placement));
}

// The placement is taken by value because the routine outlives the call that started it. It checks
// every 0.05 seconds and ends without showing anything once more than 30 seconds have been waited.
engine::Routine AdManager::ShowWhenReadyRoutine(std::string placement) {
    for (float waited = 0; !Provider<PrimaryAds>(world()).IsReady(placement);) {
        co_await engine::Seconds(kPollSeconds);
        waited += kPollSeconds;
        if (waited > kPatienceSeconds) co_return;
    }
    co_await engine::NextFrame();
    Provider<PrimaryAds>(world()).Show(placement, WhileAlive([this](AdResult result) { OnPrimaryAdFinished(result); }));
}

// Any other result pays nothing and leaves the claim where it is.
void AdManager::OnPrimaryAdFinished(AdResult result) {
    if (result == AdResult::Failed) RequestFallbackAd();
    if (result == AdResult::Finished) OnReward();
}

void AdManager::RequestFallbackAd() {
    // A throwing load ends as a log line, so the error does not reach the ad service's callback.
    try {
        Provider<FallbackAds>(world()).Load({}, world().device().settings.fallbackAdUnit);
    } catch (const std::exception& error) {
        Log(fmt::format("No fallback ad: {}", error.what()));
    }
}

engine::Routine AdManager::ShowFallbackRoutine() {
    co_await engine::Until([this] { return Provider<FallbackAds>(world()).IsLoaded(); });
    Provider<FallbackAds>(world()).Show();
}

void AdManager::OnReward() {
    // Taking the claim out first is what makes payment single: a second call finds it empty, emits
    // nothing and only saves.
    const auto claim = std::exchange(mClaim, std::nullopt);
    const auto type = RewardOf(currentRewardId);
    if (type && claim && claim->StillHolds()) world().Slot<AdRewards>().earned.Emit(*type, currentInvenId);
    User::instance().Save(false);
}

void AdManager::Log(const std::string& line) const { world().device().system.Log(line); }
