#pragma once

#include <optional>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/scene/Signal.h"
#include "services/ads/AdServices.h"
#include "services/ads/RewardClaim.h"
#include "services/ads/RewardVideoType.h"

/// Announces each reward that an ad has earned, with its monster or slot index; the floors above hand it out.
struct AdRewards {
    engine::Signal<RewardVideoType, int> earned;
};

/// Asks for rewarded ads, turns to a second service when the first fails, and pays a watched ad once.
///
/// Attributes: testMode.
class AdManager : public Utils::MonoSingleton<AdManager> {
public:
    void AD_Show(RewardVideoType type) { AD_Show(currentInvenId, type); }
    /// `invenId` is the monster to heal or the auto-hatch slot to finish.
    void AD_Show(int invenId, RewardVideoType type);
    /// Hands out the reward of the latest request, unless it was paid or what it was meant for is gone, and saves.
    void OnReward();

    void Load(const engine::Attributes& attributes) override;
    void Start() override;

    bool testMode = false;
    std::string currentRewardId;
    int currentInvenId = 0;

private:
    bool IsConnected() const;
    void InitializePrimaryAds();
    void InitializeFallbackAds();
    void RequestPrimaryAd(const std::string& placement);
    engine::Routine ShowWhenReadyRoutine(std::string placement);
    void OnPrimaryAdFinished(AdResult result);
    void RequestFallbackAd();
    engine::Routine ShowFallbackRoutine();
    void Log(const std::string& line) const;

    engine::RoutineId showRoutine = 0;
    engine::RoutineId mFallbackRoutine = 0;
    bool bRewardInstanceLoaded = false;
    std::optional<RewardClaim> mClaim;
};
