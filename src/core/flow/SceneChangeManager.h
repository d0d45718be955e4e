#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"

/// The version service's reply.
struct VersionData {
    int Version = 0;
};

/// Nothing for a reply that is no JSON object with an integer "Version".
std::optional<VersionData> ParseVersionReply(std::string_view reply);

/// What the floors above do at each stage of the start-up and of a scene change; one for each world.
struct SceneFlow {
    engine::Signal<> booted;
    engine::Signal<> consentNeeded;
    /// Each link brings up one manager; the chain then waits for its `bLoad`.
    std::vector<std::function<Utils::Manager&()>> preloadChain;
    engine::Signal<> prologueEnded;
    engine::Signal<> leavingScene;
    engine::Signal<const std::string&> sceneEntered;
};

/// Carries the game from the boot scene to the title, runs the preload chain, and makes every later change of scene.
class SceneChangeManager : public MonoSingleton<SceneChangeManager> {
public:
    int currentVersion = 100906;
    /// The version service knows a newer build.
    bool bUpdate = false;
    /// The preload chain has finished.
    bool bPreLoad = false;
    bool bLogin = false;
    std::string loginType;
    /// 1 once the town has been entered.
    int sceneChangeCount = 0;

    void AwakeSelf() override;
    void TitleSceneLoad();
    /// Only the first call starts the chain.
    void StartPreLoad();
    /// Ignored while a change is under way.
    void LoadScene(const std::string& sceneName);
    engine::Routine SceneLoadRoutine(std::string sceneName);
    bool isChangingScene() const { return bChanging; }

    void SetLoadStr(std::string text) { currentLoadStr = std::move(text); }
    const std::string& GetCurrentLoadStr() const { return currentLoadStr; }

private:
    engine::Routine InitializeRoutine();
    engine::Routine LoadTitleScene();
    engine::Routine CheckVersionRoutine();
    engine::Routine LoadRoutine(std::string sceneName);
    engine::Routine PreLoadRoutine();

    std::string currentLoadStr;
    bool bTitleRequested = false;
    bool bChainStarted = false;
    bool bChanging = false;
};
