#include "app/StartUp.h"

#include "battle/combat/AbnormalManager.h"
#include "battle/combat/SkillManager.h"
#include "battle/input/InputManager.h"
#include "collection/grid/SellManager.h"
#include "collection/growth/UpgradeManager.h"
#include "collection/hatch/HatchPopup.h"
#include "core/SoundManager.h"
#include "core/flow/SceneChangeManager.h"
#include "core/ui/Dialogs.h"
#include "data/GExcelTableManager.h"
#include "data/TableError.h"
#include "platform/Device.h"
#include "player/ConstUtil.h"
#include "player/SaveRepair.h"
#include "player/User.h"
#include "player/rewards/AchieveManager.h"
#include "player/rewards/RandomBoxManager.h"
#include "town/hub/PopupUIWnd.h"
#include "town/hub/TopUIWnd.h"
#include "town/lisa/NpcManager.h"

namespace {

bool TablesAreLoaded() { return GExcelTableManager::isCreated() && Tables().bLoad; }

// A broken table or a missing row holds the chain for good, so each link has the title say what is wrong.

template <class T>
Utils::Manager& BringUp() {
    T& manager = T::instance();
    const std::vector<std::string>& misses = manager.world().misses();
    if (!manager.bLoad && !misses.empty()) SceneChangeManager::instance().SetLoadStr(misses.back());
    return manager;
}

Utils::Manager& BringUpTables() {
    GExcelTableManager& tables = GExcelTableManager::instance();
    if (!tables.bLoad) SceneChangeManager::instance().SetLoadStr(tables.loadError);
    return tables;
}

Utils::Manager& BringUpUser() {
    try {
        User::instance().Init();
    } catch (const TableError& error) {
        SceneChangeManager::instance().SetLoadStr(error.what());
        throw;
    }
    return User::instance();
}

void PlayMusic(BgmType music) {
    SoundManager::instance().SetBGM(music);
    SoundManager::instance().PlayBGM(kMusicFade, true);
}

void ArriveInRun() {
    if (const std::optional<BgmType> music = RegionMusic(User::instance().GetDungeon())) PlayMusic(*music);
    TopUIWnd::instance().ChangeMode(true);
}

void AskForReviewOnce() {
    constexpr int kReviewRank = 5;
    platform::Store& store = engine::World::current().device().store;
    if (User::instance().mUserData.Rank != kReviewRank || store.Has("Review")) return;
    store.SetString("Review", "true");
    PopupUIWnd::instance().ShowReviewPopup();
}

void ArriveInTown() {
    User::instance().Save(true);
    PlayMusic(BgmType::House);
    TopUIWnd::instance().ChangeMode(false);
    const bool firstArrival = std::exchange(SceneChangeManager::instance().sceneChangeCount, 1) == 0;
    if (firstArrival && User::instance().mUserData.Tutorial(TutorialType::Tutorial_1) != 0)
        PopupUIWnd::instance().ShowAttendPopup();
    AskForReviewOnce();
}

/// A notice needs its text, must not replace another message, and would take the back step that ends a hatch.
bool HasRoomForNotice() {
    const PopupUIWnd& hub = PopupUIWnd::instance();
    return SceneChangeManager::instance().bPreLoad && !hub.HasOverlay() && !hub.mHatchPopup->isActiveAndEnabled();
}

engine::Routine FailedSaveNoticeRoutine() {
    co_await engine::Until(HasRoomForNotice);
    Dialogs::current().ShowMessage("UI_Save_Failed");
}

void TellOfFailedSave(const std::string&) {
    if (SceneChangeManager::isCreated()) SceneChangeManager::instance().StartRoutine(FailedSaveNoticeRoutine());
}

}  // namespace

void WireStartUp(engine::World& world) {
    NoteSaveDamage(world.device().store);
    // The tables take a while to read, and at boot the window is still opening. A broken one is named by the chain.
    world.Slot<SceneFlow>().booted.Connect(
        [] { engine::World::current().Attempt([] { GExcelTableManager::instance(); }); });
    world.Slot<SceneFlow>().preloadChain = {
        BringUpTables,
        BringUpUser,
        BringUp<InputManager>,
        BringUp<AbnormalManager>,
        BringUp<SkillManager>,
        BringUp<AchieveManager>,
        BringUp<RandomBoxManager>,
        BringUp<SellManager>,
        BringUp<NpcManager>,
        BringUp<UpgradeManager>,
    };
    world.localize = [](const std::string& key) {
        return TablesAreLoaded() ? std::optional(ConstUtil::GetLocaleText(key)) : std::nullopt;
    };
    world.Slot<SoundManager::Options>().isOn = [](OptionType option) {
        return User::instance().bOption[static_cast<std::size_t>(option)];
    };
    world.saveFailed.Connect(TellOfFailedSave);
}

void WireArrivals(engine::World& world) {
    world.Slot<SceneFlow>().leavingScene.Connect([] { TopUIWnd::instance().HideUI(); });
    world.Slot<SceneFlow>().sceneEntered.Connect([](const std::string& sceneName) {
        if (sceneName == "GameScene") ArriveInRun();
        if (sceneName == "MainScene") ArriveInTown();
    });
}
