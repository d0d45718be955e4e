/*
 * Runs a game frame by frame. `Step` advances the clock, runs input, component hooks, routines and
 * tweens, and only then destroys doomed objects, loads requested scenes and frees the memory of
 * the dead. Component hooks run through `Attempt`, which turns an exception into a miss, so one
 * failing hook doesn't keep the others from running. After `Quit` a step does nothing.
 */
#include "engine/scene/World.h"

#include "engine/anim/Tween.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/loader/Builder.h"
#include "engine/scene/loader/Prefab.h"
#include "engine/scene/loader/Resources.h"
#include "engine/ui/Input.h"
#include "engine/ui/Label.h"
#include "platform/Device.h"
#include "platform/Event.h"

namespace engine {
namespace {

constexpr std::size_t kMostMisses = 100;

thread_local std::vector<World*> liveWorlds;

// Moves a known world to the end instead of listing it twice, so when the current one is
// destroyed, the one used before it is current again.
void MakeCurrent(World* world) {
    if (!liveWorlds.empty() && liveWorlds.back() == world) return;
    std::erase(liveWorlds, world);
    liveWorlds.push_back(world);
}

}  // namespace

World::World(platform::Device& device, const WorldOptions& options)
    : device_(device),
      options_(options),
      random_(options.seed),
      cosmeticRandom_(MixBits(options.seed)),
      resources_(std::make_unique<Resources>(device)),
      input_(std::make_unique<Input>(*this)),
      tweener_(std::make_unique<Tweener>(*this)),
      root_(std::make_unique<GameObject>(*this, "")) {
    root_->activeInHierarchy_ = true;
    MakeCurrent(this);
}

World::~World() {
    // Puts this world last in the list, the entry that `pop_back` removes below.
    MakeCurrent(this);
    // Routine frames go first, while the objects their locals may point to still exist. The slots
    // outlive the tree, so a component's destructor can still reach them.
    scheduler_.Clear();
    tweener_.reset();
    deadComponents_.clear();
    deadObjects_.clear();
    root_.reset();
    slots_.clear();
    liveWorlds.pop_back();
}

World& World::current() {
    if (liveWorlds.empty()) throw std::logic_error("there is no world");
    return *liveWorlds.back();
}

void World::HandleEvent(const platform::Event& event) {
    using Type = platform::Event::Type;
    if (event.type == Type::Quit) return Quit();
    if (event.type == Type::Background || event.type == Type::Foreground) {
        return SetBackground(event.type == Type::Background);
    }
    if (!inBackground_) input_->Queue(event);
}

void World::Step() {
    if (hasQuit_) return;
    MakeCurrent(this);
    ++frameCount_;
    // At a `timeScale` of 0.5, 60 steps add half a second. At 0 frames still count, so `Frames`
    // waits end while `Seconds` waits stand still.
    time_ += static_cast<double>(timeScale) / kStepsPerSecond;
    Attempt([this] { input_->Update(); });
    UpdateComponents();
    scheduler_.Update();
    tweener_->Update();
    FinishFrame();
    // While saving fails it is retried only in multiples of 60: after a failure in frame 130, the
    // next try is in 180.
    if (!savesFail_ || frameCount_ % kStepsPerSecond == 0) Commit();
    if (quitRequested_) Quit();
}

void World::Enlist(Component& component) {
    const bool hasWork = !component.started_ || component.updates_ || component.fixedUpdates_;
    // `listed_` keeps a component from entering twice, which would run its hooks twice a frame.
    if (hasWork && !std::exchange(component.listed_, true)) frameList_.emplace_back(&component);
}

// The list grows while it is walked, so it is walked by index.
void World::UpdateComponents() {
    for (std::size_t i = 0; i < frameList_.size(); ++i) {
        Component* component = frameList_[i];
        // `started_` is set before `Start` runs, so a `Start` that throws isn't repeated.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        Attempt([component] { component->Start(); });
    }
    // A component that joins during these passes hasn't started yet, so it is skipped until the
    // next frame has called its `Start`.
    const auto runAll = [this](bool Component::*wanted, void (Component::*hook)()) {
        for (std::size_t i = 0; i < frameList_.size(); ++i) {
            Component* component = frameList_[i];
            if (!component || !component->running_ || !component->started_ || !(component->*wanted)) continue;
            Attempt([&] { (component->*hook)(); });
        }
    };
    runAll(&Component::fixedUpdates_, &Component::FixedUpdate);
    runAll(&Component::updates_, &Component::Update);
    std::erase_if(frameList_, [](const Ref<Component>& listed) {
        Component* component = listed;
        if (!component) return true;
        const bool hasWork = !component->started_ || component->updates_ || component->fixedUpdates_;
        // Clearing `listed_` lets `Enlist` add the component again later.
        component->listed_ = component->running_ && hasWork;
        return !component->listed_;
    });
}

void World::FinishFrame() {
    // Destroying an object may doom others, so this repeats until none is left. One that is
    // already gone reads as empty.
    while (!doomed_.empty()) {
        for (const Ref<GameObject>& object : std::exchange(doomed_, {})) {
            if (object) object->DestroyImmediate();
        }
    }
    for (const auto& [name, load] : std::exchange(sceneLoads_, {})) {
        LoadScene(name);
        *load = {1, true};
    }
    // Comes last, because the scene loads above destroy objects too.
    deadComponents_.clear();
    deadObjects_.clear();
}

void World::Commit() {
    const bool failedBefore = std::exchange(savesFail_, !device_.store.Commit());
    // Emits only on the change from working to failing, not on every failed retry.
    if (savesFail_ && !failedBefore) Attempt([this] { saveFailed.Emit(device_.store.LastError()); });
}

void World::Draw() {
    MakeCurrent(this);
    device_.renderer.BeginFrame();
    Attempt([this] { DrawTree(*this); });
    device_.renderer.EndFrame();
    resources_->AgeTextures();
    drawn.Emit();
}

void World::TellAwakeComponents(const std::function<void(Component&)>& tell) {
    for (Component* component : root_->GetComponentsInChildren<Component>(false)) {
        if (component->awake_ && !component->finished_) Attempt([&] { tell(*component); });
    }
}

void World::SetBackground(bool background) {
    // A second call with the same state does nothing, so components hear of each change once.
    if (hasQuit_ || std::exchange(inBackground_, background) == background) return;
    MakeCurrent(this);
    Attempt([this] { input_->Reset(); });
    device_.audio.SetPaused(background);
    TellAwakeComponents([background](Component& component) { component.OnApplicationPause(background); });
    Commit();
}

void World::Quit() {
    if (hasQuit_) return;
    // Must come before `hasQuit_` is set, since `SetBackground` returns early after that. Setting
    // the flag before the hooks keeps a `Quit` called from one of them from starting over.
    SetBackground(true);
    hasQuit_ = true;
    TellAwakeComponents([](Component& component) { component.OnApplicationQuit(); });
    DestroyTopLevel(true);
    Commit();
}

void World::DestroyTopLevel(bool persistentToo) {
    // Collected first, so that destroying objects can't disturb the walk over the root's children.
    std::vector<GameObject*> leaving;
    for (const auto& object : root_->children()) {
        if (persistentToo || !object->persistent()) leaving.push_back(object.get());
    }
    for (GameObject* object : leaving) object->DestroyImmediate();
}

GameObject* World::Instantiate(const std::string& path, GameObject* parent, const std::string& name) {
    GameObject* made = nullptr;
    // One node gives one object, so `front` is valid. If building throws, `made` stays null.
    Attempt([&] { made = Builder::Build({&resources_->Prefab(path), 1}, parent ? *parent : *root_, name).front(); });
    return made;
}

std::shared_ptr<const SceneLoad> World::LoadSceneAsync(const std::string& name) {
    // The caller shares this entry's `SceneLoad`, and sees it change when `FinishFrame` has dealt
    // with the load.
    return sceneLoads_.emplace_back(name, std::make_shared<SceneLoad>()).second;
}

void World::LoadScene(const std::string& name) {
    Attempt([&] {
        // Expanded before anything is destroyed, so a missing scene leaves the old one standing.
        // `scene` is a value of its own and outlasts `ForgetDocuments`.
        const Node scene = ExpandPrefab(*resources_, "Scenes/" + name);
        DestroyTopLevel(false);
        resources_->FreeTextures();
        resources_->ForgetDocuments();
        sceneName_ = name;
        Builder::Build(scene.children, *root_);
    });
}

void World::Fill(std::size_t index, std::shared_ptr<void> content) {
    // Index 5 in an empty list makes six slots, and the unfilled ones read as null. Growing moves
    // only the pointers, so references from `Slot` stay valid.
    if (index >= slots_.size()) slots_.resize(index + 1);
    slots_[index] = std::move(content);
}

void World::Relocalize() {
    for (Label* label : root_->GetComponentsInChildren<Label>(false)) label->Relocalize();
}

void World::Miss(const std::string& what) {
    // Repeats are dropped, so a hook that fails alike in every frame takes one entry.
    if (misses_.size() < kMostMisses && std::ranges::count(misses_, what) == 0) misses_.push_back(what);
}

}  // namespace engine
