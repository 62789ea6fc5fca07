/*
 * Stamps out object trees from a build function, first asleep, then woken if asked.
 */
#include "engine/scene/Prefab.h"

#include "engine/scene/Scene.h"

namespace tussle {

Object& Prefab::instantiate(const Pose& pose, float scale, Object* parent) const {
  Object& root = instantiateAsleep(pose, scale, parent);
  root.setActive(true);
  return root;
}

Object& Prefab::instantiateAsleep(const Pose& pose, float scale, Object* parent) const {
  Object& root = Scene::current().createObject(name);
  root.isInstance_ = true;
  root.setActive(false);
  try {
    build(root);
  } catch (...) {
    destroy(root);
    throw;
  }
  // Multiplies instead of setting, so that a scale from `build` survives: 2 there and 1.5 here
  // make 3.
  root.setLocalScale(root.localScale() * scale);
  root.setLocalPose(pose);
  root.setParent(parent);
  return root;
}

}  // namespace tussle
