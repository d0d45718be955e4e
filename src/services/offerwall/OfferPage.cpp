/*
 * Shows one row per entry of kOffers together with the balance, all read from the wall on each
 * refresh. Taking an offer hands it to the wall and redraws the page when the promotion ends,
 * whether or not it paid.
 */
#include "services/offerwall/OfferPage.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/offerwall/LocalOfferwall.h"

OfferPage* OfferPage::Open(engine::World& world, LocalOfferwall& wall) {
    auto* page = Show<OfferPage>(world, "Prefabs/Services/OfferPage");
    if (!page) return nullptr;
    // Refresh reads through this pointer, so it has to be set first.
    page->mWall = &wall;
    page->Refresh();
    return page;
}

void OfferPage::TakeOffer(int index) {
    // The index follows the order of kOffers; one outside it makes at() throw.
    mWall->Take(kOffers.at(index), WhileAlive([this] { Refresh(); }));
}

void OfferPage::Refresh() {
    for (const Offer& offer : kOffers) {
        // The prefab needs a child under Sheet named exactly like each offer.
        const std::string row = fmt::format("Sheet/{}", offer.name);
        const bool open = mWall->IsOpenToday(offer);
        Child<engine::Sprite>(row)->SetSprite(open ? "row" : "row_gray");
        Child(row + "/TakeButton")->SetActive(open);
        Child(row + "/Done")->SetActive(!open);
        Child<engine::Label>(row + "/Pay")->SetText(fmt::format("<sprite=2> {}", offer.pay));
    }
    Child<engine::Label>("Sheet/Balance/Amount")->SetText(fmt::format("<sprite=2> {}", mWall->Balance()));
}
