#pragma once

#include <string>

#include "engine/scene/loader/Document.h"

namespace engine {

class Resources;

/// A scene or prefab file with its styles applied and every <Use> replaced by the prefab's objects.
///
/// A prefab is one <Object>, or a <Prefab> round one, whose attributes are parameters with their defaults, written
/// {name} inside. The attributes of a <Use> give parameters or else override the root object's. Its children are added
/// to the root, except that a component which the root already has is amended; <Set path="..."> does the same to an
/// object further down. Relative paths stay those of the finished tree.
Node ExpandPrefab(Resources& resources, const std::string& path);

}  // namespace engine
