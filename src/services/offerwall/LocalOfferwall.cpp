/*
 * Runs an offerwall whose balance and last day of each offer live in the device's store. A
 * placement opens an OfferPage, which calls Take; that plays a promotion, and a finished one leads
 * to Pay. Pay marks the day, raises the balance and reports what was earned. Results of requests,
 * spending and videos go out through the events signal of the wall, not through return values.
 */
#include "services/offerwall/LocalOfferwall.h"

#include "platform/Device.h"
#include "player/Counter.h"
#include "services/offerwall/OfferPage.h"

namespace {

using enum OfferwallEvent::Type;

constexpr const char* kCurrency = "Vorna";
constexpr const char* kBalanceKey = "Offerwall_Balance";
constexpr double kSecondsPerDay = 24 * 60 * 60;

std::string LastDayKey(const Offer& offer) { return std::string("Offerwall_LastDay_") + offer.name; }

}  // namespace

/// Every placement shows the same page.
class LocalOfferwall::Placement final : public OfferPlacement {
public:
    Placement(LocalOfferwall& wall, std::string name) : mWall(wall), mName(std::move(name)) {}

    const std::string& Name() const override { return mName; }
    // Content counts as available while this placement has no page open, which also keeps
    // ShowContent from opening a second one over it.
    bool IsContentAvailable() const override { return !mPage; }
    bool IsContentReady() const override { return IsContentAvailable(); }

    void RequestContent() override {
        mWall.connectSuccess.Emit();
        // Listeners hear that the content is ready before they hear that the request succeeded.
        if (IsContentReady()) mWall.events.Emit({ContentReady, this});
        mWall.events.Emit({RequestSuccess, this});
    }

    void ShowContent() override {
        if (!IsContentReady()) return;
        mPage = OfferPage::Open(mWall.mWorld, mWall);
        if (!mPage) return mWall.events.Emit({.type = RequestFailure, .placement = this, .error = "no page"});
        // The handler captures the wall and not the placement, so it does not depend on the
        // placement outliving the page. The dismiss event therefore names no placement.
        mPage->closed.Connect([&wall = mWall] { wall.events.Emit({ContentDismiss}); });
        mWall.events.Emit({ContentShow, this});
    }

private:
    LocalOfferwall& mWall;
    std::string mName;
    engine::Ref<OfferPage> mPage;
};

std::unique_ptr<OfferPlacement> LocalOfferwall::CreatePlacement(const std::string& name) {
    return std::make_unique<Placement>(*this, name);
}

// A negative stored number reads as an empty balance.
int LocalOfferwall::Balance() const { return std::max(0, mWorld.device().store.GetInt(kBalanceKey)); }

void LocalOfferwall::GetCurrencyBalance() { events.Emit({BalanceResponse, nullptr, kCurrency, Balance()}); }

void LocalOfferwall::SpendCurrency(int amount) {
    // Without the test for zero and below, a negative amount would raise the balance.
    if (amount <= 0 || amount > Balance()) return events.Emit({.type = SpendFailure, .error = "not in the balance"});
    mWorld.device().store.SetInt(kBalanceKey, Balance() - amount);
    // Carries the balance that is left, not the amount spent: spending 3 out of 5 reports 2.
    events.Emit({SpendResponse, nullptr, kCurrency, Balance()});
}

/// By the steady clock, so that setting the device's date opens no offer again.
int LocalOfferwall::Today() const {
    // The division is cut to a whole day: 200000 seconds are 2.31 days, so this is day 2. A day
    // turns over every 86400 seconds of this clock, not at midnight.
    return static_cast<int>(mWorld.device().clock.SteadyNow().SecondsSince({}) / kSecondsPerDay);
}

bool LocalOfferwall::IsOpenToday(const Offer& offer) const {
    return mWorld.device().store.GetInt(LastDayKey(offer)) < Today();
}

// If the offer was already paid today, this returns at once and does not call onEnd. Otherwise
// onEnd follows whatever the result, after any payment, so a caller can redraw from the new state.
// The offer is captured by value, as the promotion may end after the caller's reference is gone.
void LocalOfferwall::Take(const Offer& offer, std::function<void()> onEnd) {
    if (!IsOpenToday(offer)) return;
    events.Emit({VideoStart});
    PromotionPage::Play(mWorld, offer.promotion, [this, offer, onEnd](AdResult result) {
        if (result == AdResult::Failed) events.Emit({.type = VideoError, .error = offer.promotion});
        if (result == AdResult::Finished) Pay(offer);
        onEnd();
    });
}

void LocalOfferwall::Pay(const Offer& offer) {
    events.Emit({VideoComplete});
    // Checked again at payment, because the same offer may have been started twice before either
    // run was paid.
    if (!IsOpenToday(offer)) return;
    mWorld.device().store.SetInt(LastDayKey(offer), Today());
    mWorld.device().store.SetInt(kBalanceKey, SaturatingAdd(Balance(), offer.pay));
    // Here the amount is what the offer paid, whereas the balance and spend responses carry the
    // balance.
    events.Emit({EarnedCurrency, nullptr, kCurrency, offer.pay});
}
