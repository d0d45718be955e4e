/*
 * Holds the table that turns a tag in a scene file into a component class: the constructor enters
 * the engine's own classes, and `Builder` looks up each tag with `Find`.
 */
#include "engine/scene/Registry.h"

#include "engine/anim/Animator.h"
#include "engine/anim/CameraShake.h"
#include "engine/anim/Particles.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/TweenAlpha.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextInput.h"

namespace engine {

Registry::Registry() {
    Add<Widget, Sprite, Label, Panel, Grid>();
    Add<Collider, Button, Toggle, Slider, TextInput, ScrollView, ScrollBar>();
    Add<Animator, Skeleton, Particles, TweenAlpha, CameraShake>();
}

// Null for an unknown name. Adding classes later leaves the pointer valid, since a map doesn't
// move its entries.
const ComponentType* Registry::Find(std::string_view name) const {
    const auto match = types_.find(name);
    return match == types_.end() ? nullptr : &match->second;
}

}  // namespace engine
