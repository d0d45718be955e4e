/*
 * Shows an offerwall and turns the currency earned there into Vorna. Closing the content asks for
 * the balance, the balance answer spends all of it, and only a confirmed spend credits the player
 * and opens a popup. The service answers through signals that OnEvent sorts, while mAwaitedVorna
 * remembers what each open spend is worth. Init must come before ShowOfferwall, which does nothing
 * without a placement.
 */
#include "services/OfferwallMgr.h"

#include <fmt/core.h>

#include "core/GLog.h"
#include "core/ui/Dialogs.h"
#include "platform/Device.h"
#include "player/User.h"
#include "services/Provider.h"

namespace {

constexpr float kLateOfferSeconds = 30;

}  // namespace

void OfferwallMgr::Declare(engine::Handlers<OfferwallMgr>& handlers) {
    handlers.Add("ShowOfferwall", &OfferwallMgr::ShowOfferwall);
}

Offerwall& OfferwallMgr::service() const { return Provider<Offerwall>(world()); }

void OfferwallMgr::Awake() {
    service().events.Connect(*this, [this](const OfferwallEvent& event) {
        // Events that arrive while the component is disabled are dropped, not kept for later.
        if (isActiveAndEnabled()) OnEvent(event);
    });
}

void OfferwallMgr::Start() {
    service().connectSuccess.Connect(*this, [this] {
        mIsConnected = true;
        GLog::TestLog("The offerwall is connected");
    });
    service().connectFailure.Connect(*this, [this] { Log("The offerwall cannot connect"); });
}

void OfferwallMgr::Init() {
    // Repeated calls keep the first placement.
    if (!mOfferwallPlacement) mOfferwallPlacement = service().CreatePlacement(OfferWallPlacement);
}

void OfferwallMgr::ShowOfferwall() {
    if (mOfferwallPlacement) mOfferwallPlacement->RequestContent();
}

void OfferwallMgr::GetCurrency() { service().GetCurrencyBalance(); }

engine::Routine OfferwallMgr::GetCurrencyLaterRoutine() {
    co_await engine::Seconds(kLateOfferSeconds);
    GetCurrency();
}

void OfferwallMgr::OnEvent(const OfferwallEvent& event) {
    using enum OfferwallEvent::Type;
    switch (event.type) {
        case RequestSuccess:
            // Content is shown only for this manager's own placement, and only if there is some.
            if (event.placement->IsContentAvailable() && event.placement->Name() == OfferWallPlacement)
                event.placement->ShowContent();
            return;
        case RequestFailure:
            return Log(fmt::format("The offerwall has nothing for {}: {}", event.placement->Name(), event.error));
        case ContentDismiss:
            return GetCurrency();
        case PurchaseRequest:
        case RewardRequest:
            Log("The offerwall's request " + event.requestId + " is completed without a grant");
            // The request is still completed, so that the service gets its answer although the
            // player receives nothing.
            return service().CompleteActionRequest(event.requestId);
        case BalanceResponse:
            return Redeem(event.currency, event.amount);
        case SpendResponse:
            return OnSpendAnswered(true);
        case SpendFailure:
            Log("The offerwall's balance was not spent: " + event.error);
            return OnSpendAnswered(false);
        case VideoError:
        case AwardFailure:
        case BalanceFailure:
            return Log("The offerwall has failed: " + event.error);
        default:
            return GLog::TestLogFormat("Offerwall event {}", static_cast<int>(event.type));
    }
}

// A balance of 120 in the expected currency becomes Spend(120, 120), one Vorna for each unit.
// Zero, a negative balance or another currency spends nothing.
void OfferwallMgr::Redeem(const std::string& currency, int balance) {
    if (balance <= 0) return;
    if (currency != CurrencyName) return Log(fmt::format("The offerwall holds {} of unknown {}", balance, currency));
    // A balance that was read while a spend is under way still includes what is being spent.
    if (mAwaitedVorna.empty()) Spend(balance, balance);
}

void OfferwallMgr::Spend(int amount, int vorna) {
    // Queued before the service is called, so that an answer given during the call already finds
    // its entry.
    mAwaitedVorna.push_back(vorna);
    service().SpendCurrency(amount);
}

// Answers are matched to spends by order, the oldest first, and one without an open spend is
// ignored. A failure also removes its entry, since a leftover would make Redeem turn away every
// later balance.
void OfferwallMgr::OnSpendAnswered(bool success) {
    if (mAwaitedVorna.empty()) return;
    const int vorna = mAwaitedVorna.front();
    mAwaitedVorna.pop_front();
    if (!success || vorna <= 0) return;
    User::instance().AddVorna(vorna, false);
    Dialogs::current().ShowCommonPopup("UI_Shop_OfferWall_Paid", CommonPopupType::None);
}

void OfferwallMgr::Log(const std::string& line) const { world().device().system.Log(line); }
