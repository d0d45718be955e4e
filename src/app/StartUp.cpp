#include "app/StartUp.h"

#include "battle/combat/AbnormalManager.h"
#include "battle/combat/SkillManager.h"
#include "battle/input/InputManager.h"
#include "collection/grid/SellManager.h"
#include "collection/growth/UpgradeManager.h"
#include "collection/hatch/HatchPopup.h"
#include "core/SoundManager.h"
#include "core/flow/Preferences.h"
#include "core/flow/SceneChangeManager.h"
#include "core/ui/Dialogs.h"
#include "data/GExcelTableManager.h"
#include "engine/TypeInfo.h"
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

// A manager that does not come up holds the chain for good, so each link has the title say what is wrong.

/// Puts the reason in place of "Loading...". The words round it are written here, since the texts may be in the very
/// tables that failed to load.
void SayStartFailed(const std::string& reason) {
    const bool korean = StoredOrDeviceLanguage(engine::World::current().device()) == LanguageType::Korean;
    SceneChangeManager::instance().SetLoadStr((korean ? "게임을 시작하지 못했어요: " : "The game could not start: ") +
                                              reason);
}

template <class T>
Utils::Manager& BringUp() {
    const std::vector<std::string>& misses = engine::World::current().misses();
    const std::size_t missesBefore = misses.size();
    T& manager = T::instance();
    if (!manager.bLoad) {
        // Only what went missing while this one came up can say why; anything before is about something else.
        SayStartFailed(misses.size() > missesBefore ? misses.back()
                                                    : engine::ShortTypeName(typeid(T)) + " did not load");
    }
    return manager;
}

Utils::Manager& BringUpTables() {
    GExcelTableManager& tables = GExcelTableManager::instance();
    if (!tables.bLoad) SayStartFailed(tables.loadError);
    return tables;
}

Utils::Manager& BringUpUser() {
    try {
        User::instance().Init();
    } catch (const std::exception& error) {
        SayStartFailed(error.what());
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
