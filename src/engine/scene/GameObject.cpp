/*
 * Keeps the scene tree: ownership of children and components, visibility, placement and removal.
 * Each object caches whether it is visible through all its ancestors; changes to the tree or to a
 * flag go through `RefreshActivity`, which updates that cache downwards and then lets the affected
 * components run their hooks. `Adopt`, `Detach` and `SetActiveSelf` only change the structure, so
 * their callers must refresh afterwards. Removed objects and components move to the world's dead
 * lists instead of being deleted here.
 */
#include "engine/scene/GameObject.h"

#include <stdexcept>

#include "engine/scene/World.h"
#include "engine/ui/Panel.h"

namespace engine {
namespace {

template <class T>
std::size_t IndexOf(const std::vector<std::unique_ptr<T>>& list, const T& item) {
    return std::size_t(std::ranges::find(list, &item, &std::unique_ptr<T>::get) - list.begin());
}

// The item must be in the list, since `IndexOf` gives the list's size for a stranger and erasing
// there is undefined.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& list, const T& item) {
    const auto at = list.begin() + std::ptrdiff_t(IndexOf(list, item));
    std::unique_ptr<T> taken = std::move(*at);
    list.erase(at);
    return taken;
}

}  // namespace

GameObject::GameObject(World& world, std::string objectName) : name(std::move(objectName)), world_(world) {}
// Defined here because the header only declares `Component`, and deleting the owned components
// needs the full type.
GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    SetActiveSelf(active);
    RefreshActivity();
}

void GameObject::NoteShapeChange() { ++world_.shapeVersion_; }

void GameObject::SetDepth(std::optional<int> depth) {
    if (depth == depth_) return;
    depth_ = depth;
    NoteShapeChange();
}

void GameObject::SetActiveSelf(bool active) {
    NoteShapeChange();
    activeSelf_ = active;
    if (parent_) parent_->childrenActive_[IndexOf(parent_->children_, *this)] = active;
}

// An object that was already hidden ends up shown, as only the second call has an effect.
void GameObject::Restart() {
    SetActive(false);
    SetActive(true);
}

// All flags change before any component hears of it, so that each finds the tree as it will be.
void GameObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    Sync(affected);
}

void GameObject::Sync(const std::vector<Component*>& affected) {
    for (Component* component : affected) component->SyncWithObject();
}

void GameObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = activeSelf_ && !dying_ && parent_ && parent_->activeInHierarchy_;
    // Everything below depends on this flag and its own, so an unchanged flag means an unchanged
    // subtree. Hiding the parent of an already hidden object stops here.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) {
        // Routines end before any `OnDisable` runs, as the hooks wait for `Sync`.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& below : children_) below->SpreadActivity(affected);
}

GameObject* GameObject::parent() const { return parent_ == &world_.root() ? nullptr : parent_; }

GameObject* GameObject::Find(std::string_view relativePath) {
    const auto slash = relativePath.find('/');
    const std::string_view step = relativePath.substr(0, slash);
    GameObject* next = nullptr;
    if (step == "." || step == "..") {
        // Uses `parent_` rather than `parent()`, so ".." from a top-level object reaches the root
        // and "../Other" finds another top-level object.
        next = step == "." ? this : parent_;
    } else if (!step.empty()) {
        // The first child of that name wins; a later namesake isn't tried if the rest of the path
        // fails. An empty step, as in "a//b" or "a/", finds nothing.
        const auto match = std::ranges::find_if(children_, [step](const auto& below) { return below->name == step; });
        if (match != children_.end()) next = match->get();
    }
    return next && slash != std::string_view::npos ? next->Find(relativePath.substr(slash + 1)) : next;
}

std::string GameObject::path() const { return parent() ? parent()->path() + "/" + name : name; }

GameObject& GameObject::AddChild(std::string childName) {
    GameObject& added = Adopt(std::make_unique<GameObject>(world_, std::move(childName)));
    added.layer = layer;
    added.RefreshActivity();
    return added;
}

GameObject& GameObject::Adopt(std::unique_ptr<GameObject> object) {
    NoteShapeChange();
    object->parent_ = this;
    // Must grow and shrink together with `children_`, because both are read by the same index.
    childrenActive_.push_back(object->activeSelf_);
    return *children_.emplace_back(std::move(object));
}

std::unique_ptr<GameObject> GameObject::Detach() {
    NoteShapeChange();
    GameObject& from = *std::exchange(parent_, nullptr);
    // This erase comes first, while the object can still be looked up in `children_`.
    from.childrenActive_.erase(from.childrenActive_.begin() + std::ptrdiff_t(IndexOf(from.children_, *this)));
    return TakeOut(from.children_, *this);
}

void GameObject::SetParent(GameObject* newParent) {
    GameObject& target = newParent ? *newParent : world_.root();
    if (dying_ || target.dying_) return;
    // The walk starts at the target itself, so becoming one's own parent is refused too.
    for (const GameObject* above = &target; above; above = above->parent_) {
        if (above == this) throw std::logic_error(path() + " cannot become its own descendant");
    }
    target.Adopt(Detach());
    // Moving between two visible parents leaves the cached flag as it was, so no hook runs.
    RefreshActivity();
}

void GameObject::SetAsLastSibling() { SetParent(parent_); }

void GameObject::SetLayerRecursively(int newLayer) {
    Visit(true, [newLayer](GameObject& object) { object.layer = newLayer; });
}

void GameObject::Destroy() { world_.doomed_.emplace_back(this); }

void GameObject::DestroyImmediate() {
    if (dying_ || !parent_) return;
    std::vector<GameObject*> objects;
    // The whole subtree is marked before any hook runs, so a hook can't move these objects
    // elsewhere or destroy them a second time.
    Visit(true, [&](GameObject& object) {
        object.dying_ = true;
        objects.push_back(&object);
    });
    RefreshActivity();
    // Collected only now, because the `OnDisable` hooks may have added or removed components.
    for (Component* component : GetComponentsInChildren<Component>()) component->Finish();
    // Expiry waits until every `OnDestroy` has run.
    for (GameObject* object : objects) {
        for (const auto& component : object->components_) component->Expire();
        object->Expire();
    }
    world_.deadObjects_.push_back(Detach());
}

Vec2 GameObject::AnchorPoint() const {
    if (!anchor) return {};
    // A parent without a widget has no size of its own, so the whole screen stands in for it.
    const Rect frame = parent_ && parent_->widget_ ? parent_->widget_->rect() : kScreenRect;
    return frame.min + frame.size() * PivotFraction(*anchor);
}

Transform GameObject::localTransform() const {
    // Mirroring is a negative horizontal scale: a scale of 2 with a pose scale of 1.5 gives (-3,
    // 3).
    const Vec2 facing{mirrored ? -1.0f : 1.0f, 1};
    return Transform::Of(AnchorPoint() + position + pose.offset, rotation + pose.rotation, scale * pose.scale * facing);
}

Transform GameObject::worldTransform() const {
    return parent_ ? parent_->worldTransform() * localTransform() : localTransform();
}

void GameObject::SetWorldPosition(Vec2 point) {
    // The anchor is taken off because `localTransform` adds it again. The pose offset is not, so
    // an animation still shifts the object away from `point`.
    position = (parent_ ? parent_->worldTransform().Inverse() * point : point) - AnchorPoint();
}

// Doesn't wake the component, which leaves the caller to choose when to sync. The first widget and
// the first panel stay the object's own; later ones don't replace them.
Component& GameObject::Attach(std::unique_ptr<Component> component) {
    component->object_ = this;
    if (!widget_) widget_ = component->AsWidget();
    if (!panel_) panel_ = component->AsPanel();
    return *components_.emplace_back(std::move(component));
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& added = Attach(std::move(component));
    added.SyncWithObject();
    return added;
}

void GameObject::RemoveComponent(Component& component) {
    if (component.finished_ || component.object_ != this) return;
    // The hooks run while the component is still attached, so they can use its object and
    // siblings.
    component.Finish();
    component.Expire();
    if (widget_ == component.AsWidget()) widget_ = nullptr;
    if (panel_ == component.AsPanel()) panel_ = nullptr;
    // Handed over rather than deleted, since a component may be removing itself from one of its
    // own methods.
    world_.deadComponents_.push_back(TakeOut(components_, component));
}

}  // namespace engine
