#include "lab/units/Flings.h"

#include <algorithm>

#include "app/TemplateTable.h"
#include "engine/core/Log.h"
#include "engine/physics/RigidBody.h"
#include "lab/units/Arena.h"
#include "units/beasts/SwarmBug.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"

namespace tussle::lab {
namespace {

/// A hive's bugs come from no template of their own: the lab knows them by their hive's.
constexpr int kSwarmHive = 86;

std::string templateName(int prefabIndex) {
  static const PrefabTable kTable = templateTable();
  const auto entry = std::ranges::find(kTable, prefabIndex, &PrefabEntry::index);
  return entry == kTable.end() ? "?" : entry->name;
}

}  // namespace

FlingWatch::FlingWatch(Scene& scene) : scene_(scene), start_(now()) {}

void FlingWatch::look() {
  for (IAnimalRigidBodyControl* control : scene_.root().findAllInChildren<IAnimalRigidBodyControl>()) {
    const RigidBody* body = control->object().find<RigidBody>();
    if (!body) continue;
    const float speed = length(body->velocity());
    if (speed <= fastest_.metresPerSecond && speed <= kFlingSpeed) continue;
    const Identity who = identify(*control);
    if (speed > fastest_.metresPerSecond) fastest_ = {speed, who.unit, who.prefabIndex, now() - start_};
    if (speed <= kFlingSpeed || !flung_.insert(control).second) continue;
    const Vec3 at = body->position();
    logFault(
        "{} (template {} {}, scale {:.2f}) was flung at {:.0f} m/s from ({:.1f}, {:.1f}, {:.1f}) after {:.2f} s, "
        "seed {}",
        who.unit, who.prefabIndex, templateName(who.prefabIndex), control->object().scale().x, speed, at.x, at.y, at.z,
        now() - start_, FreshStart::seed());
  }
}

FlingWatch::Identity FlingWatch::identify(const IAnimalRigidBodyControl& control) {
  // A corpse's mind is destroyed, but can be read while its body lies in the scene.
  if (!control.animalScript.isReadable()) return {control.object().path(), 0};
  const IAnimal& animal = *control.animalScript;
  return {animal.object().path(), dynamic_cast<const SwarmBug*>(&animal) ? kSwarmHive : animal.getPrefabIndex()};
}

}  // namespace tussle::lab
