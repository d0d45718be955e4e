/*
 * Runs the start-up and scene changes as routines that wait across frames. With consent stored,
 * the version check, the title scene and the sound manager follow one another; without it,
 * `consentNeeded` is emitted and the title waits for `TitleSceneLoad`. The preload chain and later
 * scene changes are started by their own calls, and a flag guards each path against a second run.
 */
#include "core/flow/SceneChangeManager.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "core/SoundManager.h"
#include "core/flow/Consent.h"
#include "platform/Device.h"

using engine::Routine;

namespace {

constexpr double kVersionTimeoutSeconds = 3;
constexpr std::size_t kLongestVersionReply = 16 * 1024;

}  // namespace

std::optional<VersionData> ParseVersionReply(std::string_view reply) {
    // With exceptions turned off, malformed text yields a discarded value, in which `find` finds
    // nothing, just as in an array or a number.
    const nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
    const auto version = json.find("Version");
    if (version == json.end() || !version->is_number_integer()) return std::nullopt;
    using Limits = std::numeric_limits<int>;
    // The comparison is made in double, before narrowing, so 3000000000 is refused instead of
    // wrapping to another version.
    if (version->get<double>() > Limits::max() || version->get<double>() < Limits::min()) return std::nullopt;
    return VersionData{version->get<int>()};
}

void SceneChangeManager::AwakeSelf() {
    // Registering in `Awake` does not make the object persistent, as a search through `instance()`
    // would.
    object().MakePersistent();
    world().Slot<SceneFlow>().booted.Emit();
    StartRoutine(InitializeRoutine());
}

Routine SceneChangeManager::InitializeRoutine() {
    if (HasConsented(world().device().store)) {
        co_await LoadTitleScene();
    } else {
        world().Slot<SceneFlow>().consentNeeded.Emit();
    }
}

void SceneChangeManager::TitleSceneLoad() { StartRoutine(LoadTitleScene()); }

Routine SceneChangeManager::LoadTitleScene() {
    // The flag is never reset, so the title sequence runs once however often it is requested.
    if (std::exchange(bTitleRequested, true)) co_return;
    co_await CheckVersionRoutine();
    co_await LoadRoutine("TitleScene");
    SoundManager& sound = SoundManager::instance();
    sound.PreLoad();
    co_await engine::Until([&sound] { return sound.bLoad; });
}

Routine SceneChangeManager::CheckVersionRoutine() {
    const platform::Device& device = world().device();
    if (device.settings.versionService.empty()) co_return;
    platform::HttpRequest request;
    request.url = device.settings.versionService +
                  "/auth/GameVersion?gID=" + platform::UrlEncode(device.settings.gameId) + "&store=google&cntry=kr";
    request.timeoutSeconds = kVersionTimeoutSeconds;
    request.maxBodyBytes = kLongestVersionReply;
    const std::unique_ptr<platform::HttpCall> call = device.http.Send(request);
    co_await engine::Until([&call] { return call->Poll() != nullptr; });
    const platform::HttpResponse& response = *call->Poll();
    // A failed or unreadable reply counts as no news and leaves `bUpdate` false; with 100906
    // running, 100907 sets it and 100906 does not.
    const std::optional<VersionData> newest = response.ok() ? ParseVersionReply(response.body) : std::nullopt;
    bUpdate = newest && currentVersion < newest->Version;
}

// The name is taken by value because the routine outlives the call that started it, and a
// reference could dangle after the first wait.
Routine SceneChangeManager::LoadRoutine(std::string sceneName) {
    const std::shared_ptr<const engine::SceneLoad> load = world().LoadSceneAsync(sceneName);
    while (!load->isDone) {
        co_await engine::NextFrame();
        world().device().system.Log(sceneName + " " + std::to_string(load->progress));
    }
}

void SceneChangeManager::StartPreLoad() {
    if (!std::exchange(bChainStarted, true)) StartRoutine(PreLoadRoutine());
}

Routine SceneChangeManager::PreLoadRoutine() {
    currentLoadStr = "Loading...";
    // The loop keeps its place in the vector across waits, so no link may be added while the chain
    // runs. A manager that never sets `bLoad` holds up all those after it.
    for (const auto& bringUp : world().Slot<SceneFlow>().preloadChain) {
        Utils::Manager& manager = bringUp();
        manager.PreLoad();
        co_await engine::Until([&manager] { return manager.bLoad; });
    }
    currentLoadStr = "Touch To Start";
    bPreLoad = true;
}

void SceneChangeManager::LoadScene(const std::string& sceneName) { StartRoutine(SceneLoadRoutine(sceneName)); }

Routine SceneChangeManager::SceneLoadRoutine(std::string sceneName) {
    if (std::exchange(bChanging, true)) co_return;
    SceneFlow& flow = world().Slot<SceneFlow>();
    world().Attempt([&flow] { flow.leavingScene.Emit(); });
    // The fade is not awaited; it runs while the empty scene loads.
    SoundManager::instance().StopBGM(kMusicFade);
    co_await LoadRoutine("EmptyScene");
    co_await LoadRoutine(sceneName);
    // Cleared before the signal so that a listener may ask for another scene at once; `LoadScene`
    // would otherwise ignore it.
    bChanging = false;
    flow.sceneEntered.Emit(sceneName);
}
