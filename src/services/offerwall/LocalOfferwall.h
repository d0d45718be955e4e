#pragma once

#include <array>

#include "engine/scene/World.h"
#include "services/ads/PromotionPage.h"
#include "services/offerwall/Offerwall.h"

/// One of the game's own offers: watch a promotion to its end, once a day.
struct Offer {
    /// Also the name of its row on the page.
    const char* name;
    const char* promotion;
    int pay;
};

inline constexpr std::array kOffers = {Offer{"Evolution", kPromotions[0], 1}, Offer{"Lands", kPromotions[1], 2},
                                       Offer{"Legends", kPromotions[2], 2}};

/// The offerwall of the game's own offers. Its books are in the store, so that a spend and the Vorna that it brings
/// reach the disk together.
class LocalOfferwall : public Offerwall {
public:
    explicit LocalOfferwall(engine::World& world) : mWorld(world) {}

    std::unique_ptr<OfferPlacement> CreatePlacement(const std::string& name) override;
    /// Its offers raise no requests.
    void CompleteActionRequest(const std::string&) override {}
    void GetCurrencyBalance() override;
    void SpendCurrency(int amount) override;

    int Balance() const;
    bool IsOpenToday(const Offer& offer) const;
    /// Plays the offer's promotion, pays if it is watched to the end, and then calls `onEnd`.
    void Take(const Offer& offer, std::function<void()> onEnd);

private:
    class Placement;

    int Today() const;
    void Pay(const Offer& offer);

    engine::World& mWorld;
};
