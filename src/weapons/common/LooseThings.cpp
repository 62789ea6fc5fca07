#include "weapons/common/LooseThings.h"

#include "engine/scene/Scene.h"

namespace tussle {
namespace {

struct LooseThings final : System {
  explicit LooseThings(Scene& scene) : parent(scene.createObject("LooseThings")) {}

  Ref<Object> parent;
};

}  // namespace

Object& looseThings() {
  return *Scene::current().system<LooseThings>().parent;
}

void clearLooseThings() {
  for (Object* thing : looseThings().children()) destroy(thing);
}

}  // namespace tussle
