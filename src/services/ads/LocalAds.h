/*
 * Implements both ad services with the game's own pages, so that an ad can play with no network.
 * `PromotionAds` has to be initialized once and then shows one promotion at a time, while
 * `PosterAds` needs a `Load` before each `Show`. Both hand callbacks holding `this` to the open
 * page, so they must outlive it.
 */
#pragma once

#include "engine/scene/World.h"
#include "services/ads/AdServices.h"

/// Shows the game's own promotions in turn.
class PromotionAds : public PrimaryAds {
public:
    explicit PromotionAds(engine::World& world) : mWorld(world) {}

    bool NeedsNetwork() const override { return false; }
    bool IsSupported() const override { return true; }
    bool IsInitialized() const override { return mInitialized; }
    void Initialize(const std::string&, bool) override { mInitialized = true; }
    // False from `Show` until the page has answered, so a second request meanwhile gets `Failed`.
    bool IsReady(const std::string&) const override { return mInitialized && !mShowing; }
    void Show(const std::string& placement, std::function<void(AdResult)> onResult) override;

private:
    engine::World& mWorld;
    bool mInitialized = false;
    bool mShowing = false;
    // Counts promotions started, including those whose prefab failed, so the next request moves on
    // to another one.
    std::size_t mShownCount = 0;
};

/// Shows a still poster, which has none of the promotions' parts that could fail.
class PosterAds final : public FallbackAds {
public:
    explicit PosterAds(engine::World& world) : mWorld(world) {}

    void Load(const AdRequest& request, const std::string& adUnitId) override;
    bool IsLoaded() const override { return mLoaded; }
    void Show() override;

private:
    engine::World& mWorld;
    bool mLoaded = false;
};
