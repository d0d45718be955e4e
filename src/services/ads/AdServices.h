#pragma once

#include <functional>
#include <string>

#include "engine/scene/Signal.h"

enum class AdResult { Failed, Skipped, Finished };

/// The rewarded video service that is asked first. It answers on the main thread.
class PrimaryAds {
public:
    virtual ~PrimaryAds() = default;

    /// Whether its ads are out of reach while the device is offline.
    virtual bool NeedsNetwork() const = 0;
    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool IsReady(const std::string& placement) const = 0;
    virtual void Show(const std::string& placement, std::function<void(AdResult)> onResult) = 0;
};

/// What the fallback service is told about the ad that is wanted; the game asks for nothing in particular.
struct AdRequest {};

/// The rewarded video service that is asked when the first cannot play. It answers on the main thread.
class FallbackAds {
public:
    virtual ~FallbackAds() = default;

    virtual void Load(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;

    engine::Signal<> loaded;
    engine::Signal<const std::string&> loadFailed;
    /// With the reward's type and amount.
    engine::Signal<const std::string&, double> rewarded;
    engine::Signal<> closed;
};
