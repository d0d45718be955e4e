#pragma once

#include <deque>

#include "core/Singleton.h"
#include "services/offerwall/Offerwall.h"

/// Opens the offerwall and, when it closes, turns the balance earned there into Vorna.
class OfferwallMgr : public Singleton<OfferwallMgr> {
public:
    static constexpr const char* OfferWallPlacement = "FreeVorna";
    static constexpr const char* CurrencyName = "Vorna";

    static void Declare(engine::Handlers<OfferwallMgr>& handlers);

    /// Creates the placement, without which the offerwall does not open.
    void Init();
    void ShowOfferwall();
    /// Asks for the balance, all of which is then redeemed.
    void GetCurrency();
    /// Takes an amount off the balance and gives nothing for it.
    void SpendCurrency(int amount) { Spend(amount, 0); }
    /// `GetCurrency` after half a minute, for offers that pay late.
    engine::Routine GetCurrencyLaterRoutine();

    void Awake() override;
    void Start() override;

    bool mIsConnected = false;

private:
    Offerwall& service() const;
    void OnEvent(const OfferwallEvent& event);
    void Redeem(const std::string& currency, int balance);
    void Spend(int amount, int vorna);
    void OnSpendAnswered(bool success);
    void Log(const std::string& line) const;

    std::unique_ptr<OfferPlacement> mOfferwallPlacement;
    /// The Vorna that each unanswered spend is to bring, oldest first.
    std::deque<int> mAwaitedVorna;
};
