#include "weapons/common/LooseThings.h"

#include <deque>

#include "engine/scene/Scene.h"

namespace tussle {
namespace {

struct LooseThings final : System {
  explicit LooseThings(Scene& scene) : parent(scene.createObject("LooseThings")) {}

  struct Litter {
    Ref<Object> thing;
    Ref<Object> owner;
    bool owned = false;

    bool isGone() const { return !thing || (owned && !owner); }
    bool isOf(const Object& unit) const { return owner && (owner.get() == &unit || owner->isUnder(unit)); }
  };

  Ref<Object> parent;
  /// Oldest first. Some may have gone with what they stuck in, or with their owners.
  std::deque<Litter> litter;
};

LooseThings& system() {
  return Scene::current().system<LooseThings>();
}

}  // namespace

Object& looseThings() {
  return *system().parent;
}

void keepAsLitter(Object& thing, Object* owner) {
  std::deque<LooseThings::Litter>& litter = system().litter;
  // Also what belonged to a unit that has gone since: a spear still in flight when a spawner gave up its thrower lands
  // after `removeLitterOf`.
  std::erase_if(litter, [](const LooseThings::Litter& kept) {
    if (kept.isGone()) destroy(kept.thing);
    return kept.isGone();
  });
  litter.push_back({thing, owner, owner != nullptr});
  for (; litter.size() > kMostLitter; litter.pop_front()) destroy(litter.front().thing);
}

void removeLitterOf(const Object& owner, float delay) {
  std::erase_if(system().litter, [&](const LooseThings::Litter& kept) {
    if (!kept.isOf(owner)) return false;
    if (kept.thing) destroyAfter(*kept.thing, delay);
    return true;
  });
}

void clearLooseThings() {
  for (Object* thing : looseThings().children()) destroy(thing);
  system().litter.clear();
}

}  // namespace tussle
