#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"

namespace tussle {

class Object;

/// A template: a function that builds an object tree and links its components.
struct Prefab {
  std::string name;
  /// Gets the new root, inactive, at the origin and of scale 1. It may give the root a scale of its own.
  std::function<void(Object& root)> build;

  /// Builds a copy in the current scene, places it in the world, multiplies its scale and then wakes it.
  /// A parent changes neither its world pose nor its world scale.
  Object& instantiate(const Pose& pose = {}, float scale = 1, Object* parent = nullptr) const;
  /// The same, but left inactive: for those that set fields which `awake` reads, or only want to look at it.
  Object& instantiateAsleep(const Pose& pose = {}, float scale = 1, Object* parent = nullptr) const;
};

}  // namespace tussle
