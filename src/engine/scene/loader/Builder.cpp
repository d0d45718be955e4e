/*
 * Turns nodes into live objects in three passes. `Fill` creates the whole tree and attaches its
 * components, `LoadComponents` then reads their attributes, and waking comes last. An error in the
 * first two passes removes everything made so far, before any of it has woken.
 */
#include "engine/scene/loader/Builder.h"

#include "engine/scene/Attributes.h"
#include "engine/scene/World.h"

namespace engine {

std::vector<Ref<GameObject>> Builder::Build(std::span<const Node> nodes, GameObject& parent, const std::string& name) {
    Builder builder;
    std::vector<Ref<GameObject>> made;
    try {
        for (const Node& node : nodes) {
            GameObject& object = parent.Adopt(std::make_unique<GameObject>(parent.world(), ""));
            made.emplace_back(&object);
            builder.Fill(object, node);
            if (!name.empty()) object.name = name;
        }
        // Waits until all objects and components exist, so that loading one can refer to another
        // that stands later in the file.
        builder.LoadComponents();
    } catch (...) {
        for (const Ref<GameObject>& object : made) object->DestroyImmediate();
        // Passed on after the cleanup; `World` turns it into a miss.
        throw;
    }
    std::vector<Component*> waking;
    for (const Ref<GameObject>& object : made) object->SpreadActivity(waking);
    GameObject::Sync(waking);
    // References rather than plain pointers, because code run on waking may already have destroyed
    // an object.
    return made;
}

void Builder::Fill(GameObject& object, const Node& node) {
    if (node.tag != "Object") node.Fail("<Object> was expected, not <" + node.tag + ">");
    const Attributes attributes(node);
    attributes.Read("name", object.name);
    bool active = object.activeSelf_;
    attributes.Read("active", active);
    object.SetActiveSelf(active);
    attributes.Read("at", object.position);
    attributes.Read("scale", object.scale);
    attributes.Read("rotation", object.rotation);
    attributes.Read("mirrored", object.mirrored);
    attributes.Read("alpha", object.alpha);
    attributes.Read("depth", object.depth_);
    attributes.Read("anchor", object.anchor);
    // Without a `layer` of its own an object takes its parent's, which is already set because
    // parents are filled before their children.
    object.layer = attributes.Get("layer", object.parent_->layer);
    attributes.RejectUnreadAttributes();

    for (const Node& child : node.children) {
        if (child.tag == "Object") continue;
        const ComponentType* type = object.world().registry().Find(child.tag);
        if (!type) child.Fail("there is no component <" + child.tag + ">");
        // Keeps a pointer to the node, so the nodes passed to `Build` must stay in place until the
        // components are loaded.
        components_.emplace_back(&object.Attach(type->create()), &child);
    }
    for (const Node& child : node.children) {
        if (child.tag == "Object") Fill(object.Adopt(std::make_unique<GameObject>(object.world(), "")), child);
    }
}

void Builder::LoadComponents() const {
    for (const auto& [component, node] : components_) {
        const Attributes attributes(*node, &component->object());
        component->SetEnabled(attributes.Get("enabled", true));
        component->Load(attributes);
        // Only after `Load`, since until then the component's own attributes are still unread.
        attributes.RejectUnread();
    }
}

}  // namespace engine
