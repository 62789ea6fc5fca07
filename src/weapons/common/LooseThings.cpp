#include "weapons/common/LooseThings.h"

#include <deque>

#include "engine/scene/Scene.h"

namespace tussle {
namespace {

struct LooseThings final : System {
  explicit LooseThings(Scene& scene) : parent(scene.createObject("LooseThings")) {}

  Ref<Object> parent;
  /// Oldest first. Some may have gone with what they stuck in.
  std::deque<Ref<Object>> litter;
};

LooseThings& system() {
  return Scene::current().system<LooseThings>();
}

}  // namespace

Object& looseThings() {
  return *system().parent;
}

void keepAsLitter(Object& thing) {
  std::deque<Ref<Object>>& litter = system().litter;
  litter.emplace_back(thing);
  std::erase_if(litter, [](const Ref<Object>& kept) { return !kept; });
  for (; litter.size() > kMostLitter; litter.pop_front()) destroy(litter.front());
}

void clearLooseThings() {
  for (Object* thing : looseThings().children()) destroy(thing);
  system().litter.clear();
}

}  // namespace tussle
