#pragma once

#include <memory>
#include <string>

#include "engine/scene/Signal.h"

/// A named place in the game at which the offerwall service shows its content.
class OfferPlacement {
public:
    virtual ~OfferPlacement() = default;

    virtual const std::string& Name() const = 0;
    virtual void RequestContent() = 0;
    virtual bool IsContentAvailable() const = 0;
    virtual bool IsContentReady() const = 0;
    virtual void ShowContent() = 0;
};

/// One thing that the offerwall service has to tell; only the fields that suit its type are filled.
struct OfferwallEvent {
    enum class Type {
        RequestSuccess,
        RequestFailure,
        ContentReady,
        ContentShow,
        ContentDismiss,
        PurchaseRequest,
        RewardRequest,
        VideoStart,
        VideoError,
        VideoComplete,
        AwardResponse,
        AwardFailure,
        SpendResponse,
        SpendFailure,
        BalanceResponse,
        BalanceFailure,
        EarnedCurrency,
    };

    Type type;
    OfferPlacement* placement = nullptr;
    std::string currency = {};
    /// The balance, or what was earned.
    int amount = 0;
    std::string error = {};
    /// The purchase or reward request to complete.
    std::string requestId = {};
};

/// The service whose offers earn a currency that it keeps on its own side. It answers on the main thread.
class Offerwall {
public:
    virtual ~Offerwall() = default;

    virtual std::unique_ptr<OfferPlacement> CreatePlacement(const std::string& name) = 0;
    virtual void CompleteActionRequest(const std::string& requestId) = 0;
    virtual void GetCurrencyBalance() = 0;
    virtual void SpendCurrency(int amount) = 0;

    engine::Signal<> connectSuccess;
    engine::Signal<> connectFailure;
    engine::Signal<const OfferwallEvent&> events;
};
