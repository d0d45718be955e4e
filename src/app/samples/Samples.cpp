#include "app/samples/Samples.h"

#include <array>

#include "app/StartUp.h"
#include "app/samples/ManagerSamples.h"
#include "app/samples/SocialLogin_Sample.h"
#include "app/samples/Webview_Sample.h"
#include "core/Components.h"
#include "core/ui/Dialogs.h"
#include "data/GExcelTableManager.h"
#include "player/ConstUtil.h"
#include "player/User.h"
#include "services/Components.h"
#include "services/LocalServices.h"

namespace {

constexpr std::array kScenes = {"Menu", "Offerwall", "GameService", "Noti", "Webview", "SocialLogin"};

/// Leads from the screen that it is on to another.
class SampleMenu : public engine::Component {
public:
    static void Declare(engine::Handlers<SampleMenu>& handlers) { handlers.Add("Open", &SampleMenu::Open); }

    void Open(int scene) {
        // A screen may have made itself outlive its scene.
        object().Destroy();
        world().LoadSceneAsync(std::string("Samples/") + kScenes.at(scene));
    }
};

/// There is no hub here, so messages go to the log.
class LoggedDialogs final : public Dialogs {
public:
    void ShowCommonPopup(const std::string& key, CommonPopupType) override {
        engine::World::current().device().system.Log(ConstUtil::GetLocaleText(key));
    }
};

}  // namespace

void StartSamples(engine::World& world) {
    RegisterCore(world.registry());
    RegisterServices(world.registry());
    world.registry()
        .Add<SampleMenu, Offerwall_Sample, GameService_Sample, Noti_Sample, Webview_Sample, SocialLogin_Sample>();
    ProvideLocalServices(world);
    WireStartUp(world);
    world.Provide<SocialService>(std::make_shared<LocalSocialService>(world));
    world.Provide<Dialogs>(std::make_shared<LoggedDialogs>());

    // The offerwall pays into a player's state, and the services' pages need the texts.
    world.Instantiate("Prefabs/SoundManager", nullptr);
    GExcelTableManager::instance();
    User::instance().Init();
    world.LoadScene("Samples/Menu");
}
