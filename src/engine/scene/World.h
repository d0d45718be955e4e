#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/TypeInfo.h"
#include "engine/scene/Component.h"
#include "engine/scene/Registry.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Signal.h"

namespace platform {
struct Device;
struct Event;
}  // namespace platform

namespace engine {

class Input;
class Resources;
class Tweener;

inline constexpr int kStepsPerSecond = 60;

/// How far a scene load has come.
struct SceneLoad {
    float progress = 0;
    bool isDone = false;
};

struct WorldOptions {
    std::uint64_t seed = 1;
    /// Labels are laid out as soon as they show, so that overflows and missing glyphs are found without drawing.
    bool checkLayout = false;
};

/// One running game: its objects, clock, random numbers and devices. The same seed and input give the same game.
///
/// Destroying it is the end of the process without warning: nothing is told and nothing is saved. `Quit` is the
/// orderly way.
class World {
public:
    explicit World(platform::Device& device, const WorldOptions& options = {});
    ~World();

    /// The world that was made or stepped last on this thread.
    static World& current();

    // Driving it.
    /// Queues input for the next step; background, foreground and quit act at once.
    void HandleEvent(const platform::Event& event);
    /// One frame: input, starts, fixed steps, updates, routines, tweens, destruction, scene load, and one commit.
    void Step();
    void Draw();
    /// After each frame has been drawn, and shown if the renderer IsShowing.
    Signal<> drawn;
    void SetBackground(bool background);
    bool inBackground() const { return inBackground_; }
    /// Goes to the background, tells every component, saves and destroys everything.
    void Quit();
    /// Quits at the end of this frame.
    void RequestQuit() { quitRequested_ = true; }
    bool hasQuit() const { return hasQuit_; }

    platform::Device& device() const { return device_; }
    const WorldOptions& options() const { return options_; }
    Registry& registry() { return registry_; }
    Resources& resources() const { return *resources_; }
    Input& input() const { return *input_; }
    Scheduler& scheduler() { return scheduler_; }
    Tweener& tweener() const { return *tweener_; }
    /// For the game's rules.
    Random& random() { return random_; }
    /// For looks alone, so that an effect never changes a roll.
    Random& cosmeticRandom() { return cosmeticRandom_; }

    // Game time, in seconds.
    float timeScale = 1;
    float time() const { return static_cast<float>(time_); }
    double exactTime() const { return time_; }
    float deltaTime() const { return timeScale * unscaledDeltaTime(); }
    static constexpr float unscaledDeltaTime() { return 1.0f / kStepsPerSecond; }
    int frameCount() const { return frameCount_; }

    // Objects and scenes.
    /// Changes whenever an object joins or leaves the tree, is shown or hidden or is given another depth: while it
    /// holds, the objects that may draw, and the order in which they draw, are as they were.
    std::uint64_t shapeVersion() const { return shapeVersion_; }
    /// The nameless parent of all top-level objects.
    GameObject& root() const { return *root_; }
    /// Builds the prefab at a resource path (null parent: at the top level), named `name` if that is given.
    /// A missing or malformed prefab is a miss, and gives null.
    GameObject* Instantiate(const std::string& path, GameObject* parent, const std::string& name = {});
    /// Replaces all but the persistent objects with those of "Scenes/<name>" at the end of this frame.
    std::shared_ptr<const SceneLoad> LoadSceneAsync(const std::string& name);
    /// The same at once.
    void LoadScene(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    /// The first `T` in the tree.
    template <class T>
    T* FindComponent(bool includeInactive = true) const {
        return root_->GetComponentInChildren<T>(includeInactive);
    }

    /// This world's one `T`, made on first use: where state goes that would otherwise be static.
    template <class T>
    T& Slot() {
        const std::size_t index = TypeIndex<T>();
        if (index >= slots_.size() || !slots_[index]) Fill(index, std::make_shared<T>());
        return *static_cast<T*>(slots_[index].get());
    }
    /// Sets who answers for the interface `T`.
    template <class T>
    void Provide(std::shared_ptr<T> provider) {
        Fill(TypeIndex<T>(), std::move(provider));
    }
    /// Who answers for the interface `T`; null when nobody does.
    template <class T>
    T* Service() const {
        return TypeIndex<T>() < slots_.size() ? static_cast<T*>(slots_[TypeIndex<T>()].get()) : nullptr;
    }

    /// Turns a label's `key` into its text; nothing while no texts are loaded.
    std::function<std::optional<std::string>(const std::string& key)> localize;
    /// Has every label with a `key` look its text up again.
    void Relocalize();
    /// Saving has begun to fail, for this reason. It is tried again every second.
    Signal<const std::string&> saveFailed;

    /// Notes that something was not found or not possible. The game goes on; tests fail on it.
    void Miss(const std::string& what);
    const std::vector<std::string>& misses() const { return misses_; }
    std::vector<std::string> TakeMisses() { return std::exchange(misses_, {}); }
    /// Runs `work`; an exception ends only it, as a miss.
    template <class Work>
    bool Attempt(const Work& work) {
        try {
            work();
            return true;
        } catch (const std::exception& error) {
            Miss(error.what());
            return false;
        }
    }

private:
    friend class Component;
    friend class GameObject;

    void Fill(std::size_t index, std::shared_ptr<void> content);
    void Enlist(Component& component);
    void UpdateComponents();
    void TellAwakeComponents(const std::function<void(Component&)>& tell);
    void DestroyTopLevel(bool persistentToo);
    void FinishFrame();
    void Commit();

    platform::Device& device_;
    WorldOptions options_;
    Random random_;
    Random cosmeticRandom_;
    Registry registry_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Tweener> tweener_;
    Scheduler scheduler_{*this};
    std::vector<std::shared_ptr<void>> slots_;
    std::unique_ptr<GameObject> root_;

    std::vector<Ref<Component>> frameList_;
    std::vector<Ref<GameObject>> doomed_;
    // Whatever is destroyed keeps its memory to the end of the frame, because its own code may still be running.
    std::vector<std::unique_ptr<GameObject>> deadObjects_;
    std::vector<std::unique_ptr<Component>> deadComponents_;
    std::vector<std::pair<std::string, std::shared_ptr<SceneLoad>>> sceneLoads_;
    std::vector<std::string> misses_;
    std::string sceneName_;
    double time_ = 0;
    std::uint64_t shapeVersion_ = 0;
    int frameCount_ = 0;
    bool inBackground_ = false;
    bool quitRequested_ = false;
    bool hasQuit_ = false;
    bool savesFail_ = false;
};

}  // namespace engine
