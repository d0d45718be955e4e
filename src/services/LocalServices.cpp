/*
 * Fills the world with the local providers that the managers look up by interface, and adds an
 * adapter that lets player code reach the managers through PlayerServices. Calls therefore run
 * from player state through the adapter to a manager, and from there to a provider. The adapter
 * keeps no state and finds its manager anew on each call.
 */
#include "services/LocalServices.h"

#include "player/PlayerServices.h"
#include "services/AnalyticsMgr.h"
#include "services/GameServiceMgr.h"
#include "services/NotiManager.h"
#include "services/OfferwallMgr.h"
#include "services/ads/LocalAds.h"
#include "services/analytics/LocalAnalytics.h"
#include "services/games/LocalGameServices.h"
#include "services/offerwall/LocalOfferwall.h"
#include "services/web/TextWebView.h"

namespace {

/// Passes what the player's state asks for on to the managers.
class ManagedPlayerServices final : public PlayerServices {
public:
    bool IsLogin() override {
        // The manager may not exist yet, which counts as signed out, so player code can ask this
        // early.
        const GameServiceMgr* manager = GameServiceMgr::Instance();
        return manager && manager->IsLogin();
    }
    void SaveToCloud(const std::string& category, const std::string& text, SaveReply reply) override {
        GameServiceMgr::instance().SaveToCloud(category, text, std::move(reply));
    }
    void LoadFromCloud(const std::string& category, LoadReply reply) override {
        GameServiceMgr::instance().LoadFromCloud(category, std::move(reply));
    }
    // The achievement id is chosen here, so player code passes only its progress.
    void ReportRankUpAchievement(double progress) override {
        GameServiceMgr::instance().Achievement(GameServiceIds::achievement_rank_up, progress);
    }

    void Retention(const std::string& name) override { AnalyticsMgr::instance().Retention(name); }
    void FirstTimeExperience(const std::string& name) override { AnalyticsMgr::instance().FirstTimeExperience(name); }

    void InitOfferwall() override { OfferwallMgr::instance().Init(); }
    void RegistNotification() override { NotiManager::instance().RegistNotification(); }
    void ClearNoti() override { NotiManager::instance().ClearNoti(); }
};

}  // namespace

// Has to run before the managers wake: AnalyticsMgr and OfferwallMgr already ask for their
// providers in Awake, and AdManager does so in Start.
void ProvideLocalServices(engine::World& world) {
    world.Provide<PrimaryAds>(std::make_shared<PromotionAds>(world));
    world.Provide<FallbackAds>(std::make_shared<PosterAds>(world));
    world.Provide<GameServices>(std::make_shared<LocalGameServices>(world));
    world.Provide<Analytics>(std::make_shared<LocalAnalytics>(world.device()));
    world.Provide<Offerwall>(std::make_shared<LocalOfferwall>(world));
    world.Provide<WebViews>(std::make_shared<TextWebViews>(world));
    world.Provide<PlayerServices>(std::make_shared<ManagedPlayerServices>());
}
