// The real game in its real window, for tools/measure: says when the title shows that it is ready, visits the town
// and a run, and quits.
#include <cstdio>

#include "app/Desktop.h"
#include "app/Wiring.h"
#include "battle/run/GameManager.h"
#include "battle/run/IngameManager.h"
#include "core/flow/SceneChangeManager.h"
#include "platform/Device.h"
#include "player/User.h"

namespace {

constexpr float kSecondsInTown = 1;
constexpr float kSecondsInRun = 8;

class Visitor : public engine::Component {
public:
    void Start() override { StartRoutine(VisitRoutine()); }

private:
    bool mShown = false;

    engine::Routine VisitRoutine() {
        SceneChangeManager& scenes = SceneChangeManager::instance();
        co_await engine::Until([&scenes] { return scenes.bPreLoad; });
        co_await engine::Frames(2);
        // Ready once a frame with the title's last words has been shown.
        world().drawn.Connect(*this, [this] {
            if (mShown || !world().device().renderer.IsShowing()) return;
            mShown = true;
            std::puts("ready");
            std::fflush(stdout);
        });
        co_await engine::Until([this] { return mShown; });

        scenes.LoadScene("MainScene");
        co_await engine::Seconds(kSecondsInTown);
        User::instance().SetDungeon(static_cast<int>(RegionType::Grassland));
        scenes.LoadScene("GameScene");
        co_await engine::Seconds(1);
        GameManager::instance().mIngameManager->ExploreButton();
        co_await engine::Seconds(kSecondsInRun);
        world().RequestQuit();
    }
};

void StartVisit(engine::World& world) {
    world.device().store.SetString("AccessTerms", "bConfirm");
    StartGame(world);
    engine::GameObject& visitor = world.root().AddChild("Visitor");
    visitor.MakePersistent();
    visitor.AddComponent<Visitor>();
}

}  // namespace

int main() { return RunOnDesktop(StartVisit); }
