#pragma once

#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"

namespace engine {

class Attributes;

/// A piece of behaviour on a scene object.
///
/// A scene is built whole before anything in it wakes. Components then wake in the order of the scene file, parents
/// before children, each getting `Awake` and then `OnEnable`; those on hidden objects wait until they are first shown.
/// `Start` comes before the first `Update`. A constructor runs before the component has an object.
class Component : public Referable {
public:
    virtual ~Component() = default;

    GameObject& object() const { return *object_; }
    World& world() const { return object_->world(); }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enabled_ && !finished_ && object_->activeInHierarchy(); }
    /// Shows or hides the component's object.
    void SetActive(bool active) const { object_->SetActive(active); }

    /// Runs `routine` up to its first wait. It ends when the object is hidden or destroyed, and starting one on a
    /// hidden object is a miss.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId id) const;

    /// The object at `path` below this one, or its component `T`. Not finding it is a miss, and gives an empty `Ref`.
    template <class T = GameObject>
    Ref<T> Child(std::string_view path) const {
        GameObject* child = object_->Find(path);
        T* found = nullptr;
        if constexpr (std::is_same_v<T, GameObject>) {
            found = child;
        } else if (child) {
            found = child->GetComponent<T>();
        }
        if (!found) ReportMissing(path, typeid(T));
        return found;
    }
    /// `Bind(mTitleLabel, "Popup/Title")` is `Child` with the type taken from the field; "." is the own object.
    template <class T>
    void Bind(Ref<T>& field, std::string_view path) const {
        field = Child<T>(path);
    }
    /// Binds the first `T` on or below this object, hidden ones included.
    template <class T>
    void Bind(Ref<T>& field) const {
        field = object_->GetComponentInChildren<T>();
        if (!field) ReportMissing("*", typeid(T));
    }

    /// Wraps a callback for a late answer, so that it does nothing once this component is gone.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [self = Ref<Component>(this), callback](auto&&... args) mutable {
            if (self) callback(args...);
        };
    }

    /// Reads the component's element of the scene file. The whole tree exists by then, but nothing in it is awake.
    virtual void Load(const Attributes&) {}
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// Every frame. The default takes the component off the frame list, so overrides don't call it.
    virtual void Update() { updates_ = false; }
    /// Every fixed step, before the frame's `Update`; overrides don't call the default either.
    virtual void FixedUpdate() { fixedUpdates_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    /// The game went to the background (true) or came back (false).
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

    virtual Widget* AsWidget() { return nullptr; }
    virtual Panel* AsPanel() { return nullptr; }

private:
    friend class GameObject;
    friend class World;

    void SyncWithObject();
    void Finish();
    void ReportMissing(std::string_view path, const std::type_info& type) const;

    GameObject* object_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool running_ = false;  ///< Between `OnEnable` and `OnDisable`.
    bool started_ = false;
    bool finished_ = false;
    bool listed_ = false;  ///< On the world's frame list.
    bool updates_ = true;
    bool fixedUpdates_ = true;
    bool hasRoutines_ = false;
};

}  // namespace engine
