#pragma once

#include "services/pages/ServicePage.h"

class LocalOfferwall;

/// The page of the game's own offers, with what they have earned so far.
class OfferPage : public ServicePage {
public:
    static void Declare(engine::Handlers<OfferPage>& handlers) { handlers.Add("TakeOffer", &OfferPage::TakeOffer); }
    static OfferPage* Open(engine::World& world, LocalOfferwall& wall);

    void TakeOffer(int index);

private:
    void Refresh();

    LocalOfferwall* mWall = nullptr;
};
