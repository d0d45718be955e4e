#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/Geometry.h"
#include "engine/scene/Ref.h"

namespace engine {

class Component;
class Panel;
class Widget;
class World;

inline constexpr int kUiLayer = 5;

/// Whether `component` is a `T`. A cast that fails costs a walk through the class's bases, and a search of the tree
/// tries many components of the same few classes, so the answer is kept for each class as it is first found.
template <class T, class C>
bool IsA(const C* component) {
    thread_local std::unordered_map<const std::type_info*, bool> known;
    const auto [entry, isNew] = known.try_emplace(&typeid(*component), false);
    if (isNew) entry->second = dynamic_cast<const T*>(component) != nullptr;
    return entry->second;
}

/// What animations and pressed looks add to an object's own placement, so that they never fight with code over it.
struct Pose {
    Vec2 offset;
    Vec2 scale{1, 1};
    float rotation = 0;
    float alpha = 1;
    float brightness = 1;
};

/// A named node of the scene tree that carries components. Later children draw over earlier ones.
class GameObject final : public Referable {
public:
    GameObject(World& world, std::string objectName);
    ~GameObject();

    std::string name;
    Vec2 position;  ///< Relative to the parent.
    Vec2 scale{1, 1};
    float rotation = 0;     ///< Degrees, counter-clockwise.
    bool mirrored = false;  ///< Turned half round the vertical axis.
    float alpha = 1;        ///< Fades the object with everything below it.
    int layer = kUiLayer;
    std::optional<Pivot> anchor;  ///< `position` counts from this point of the parent's widget.
    Pose pose;

    World& world() const { return world_; }

    /// Higher depths draw over lower ones whatever the tree says; inherited when unset.
    const std::optional<int>& depth() const { return depth_; }
    void SetDepth(std::optional<int> depth);

    /// The object's own flag, whatever its parents say.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Hiding an object ends the routines of every component on and below it.
    void SetActive(bool active);
    /// Hides and shows the object, which plays its effects from the start.
    void Restart();

    /// Null for a top-level object.
    GameObject* parent() const;
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    /// Each child's own flag, in the order of `children()`, read without touching the children themselves.
    const std::vector<bool>& childrenActive() const { return childrenActive_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    GameObject& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    /// The object at a slash path below this one, hidden or not; ".." goes up and "." stays. Null when there is none.
    GameObject* Find(std::string_view relativePath);
    /// The slash path from the top of the tree.
    std::string path() const;
    /// Makes an empty, active child.
    GameObject& AddChild(std::string childName);
    /// Moves to the end of another parent's children (null: the top level), keeping the local placement.
    void SetParent(GameObject* newParent);
    void SetAsLastSibling();
    /// Sets the layer here and on everything below.
    void SetLayerRecursively(int newLayer);

    /// Lets a top-level object outlive scene loads; any other object shares the fate of its top-level ancestor.
    void MakePersistent() { persistent_ |= parent() == nullptr; }
    bool persistent() const { return persistent_; }
    /// Destroys the object at the end of the frame.
    void Destroy();
    void DestroyImmediate();

    Transform localTransform() const;
    Transform worldTransform() const;
    Vec2 worldPosition() const { return worldTransform().origin; }
    void SetWorldPosition(Vec2 point);

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    /// The first widget on this object, which gives it its size.
    Widget* widget() const { return widget_; }
    Panel* panel() const { return panel_; }

    /// Adds a component; on an active object it wakes before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);
    void RemoveComponent(Component& component);

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (IsA<T>(component.get())) return dynamic_cast<T*>(component.get());
        }
        return nullptr;
    }
    /// The first `T` on this object or below it, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = true) const {
        if (!includeInactive && !activeSelf_) return nullptr;
        if (T* match = GetComponent<T>()) return match;
        for (const auto& below : children_) {
            if (T* match = below->template GetComponentInChildren<T>(includeInactive)) return match;
        }
        return nullptr;
    }
    /// Every `T` on this object or below it, depth first.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = true) {
        std::vector<T*> matches;
        Visit(includeInactive, [&](GameObject& object) {
            for (const auto& component : object.components_) {
                if (IsA<T>(component.get())) matches.push_back(dynamic_cast<T*>(component.get()));
            }
        });
        return matches;
    }
    /// The nearest `T` on this object or above it.
    template <class T>
    T* GetComponentInParent() const {
        T* match = GetComponent<T>();
        return match || !parent_ ? match : parent_->GetComponentInParent<T>();
    }

    /// Calls `visit` on this object and those below it, depth first. It must not change the tree.
    template <class Visitor>
    void Visit(bool includeInactive, const Visitor& visit) {
        if (!includeInactive && !activeSelf_) return;
        visit(*this);
        for (const auto& below : children_) below->Visit(includeInactive, visit);
    }

private:
    friend class Builder;
    friend class World;

    GameObject& Adopt(std::unique_ptr<GameObject> object);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> Detach();
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    static void Sync(const std::vector<Component*>& affected);
    Vec2 AnchorPoint() const;
    /// Sets the flag, and its copy in the parent's list.
    void SetActiveSelf(bool active);
    void NoteShapeChange();

    World& world_;
    std::optional<int> depth_;
    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<bool> childrenActive_;
    std::vector<std::unique_ptr<Component>> components_;
    Widget* widget_ = nullptr;
    Panel* panel_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool dying_ = false;
};

}  // namespace engine
