#include "lab/units/Flings.h"

#include <algorithm>

#include "app/TemplateTable.h"
#include "engine/core/Log.h"
#include "engine/physics/Joint.h"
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

/// Another unit's body that holds one of the unit's through a lock, a bite's, a claw's or a grab's; else null. A held
/// body moves with what holds it, so the trace of its fling starts there.
const RigidBody* holderOf(const IAnimalRigidBodyControl& control) {
  const auto isOwn = [&](const RigidBody* body) {
    return std::ranges::any_of(control.planBodies, [&](const Ref<RigidBody>& own) { return own.get() == body; });
  };
  for (const Ref<RigidBody>& body : control.planBodies) {
    if (!body) continue;
    for (const ConfigurableJoint* joint : body->object().findAll<ConfigurableJoint>()) {
      const RigidBody* other = joint->connectedBody();
      if (other && !isOwn(other)) return other;
    }
  }
  return nullptr;
}

std::string heldBy(const IAnimalRigidBodyControl& control) {
  const RigidBody* holder = holderOf(control);
  return holder ? fmt::format(", held by {} (scale {:.2f})", holder->object().path(), holder->object().scale().x) : "";
}

/// Metres per second beyond which the unit has been flung: more for a unit that a giant's limb holds.
float flingSpeedOf(const IAnimalRigidBodyControl& control) {
  const RigidBody* holder = holderOf(control);
  const float holderScale = holder ? holder->object().scale().x : 1;
  return kFlingSpeed * std::max(1.f, holderScale / kLargestPlacedScale);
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
    if (speed <= kFlingSpeed || speed <= flingSpeedOf(*control) || !flung_.insert(control).second) continue;
    const Vec3 at = body->position();
    logFault(
        "{} (template {} {}, scale {:.2f}) was flung at {:.0f} m/s from ({:.1f}, {:.1f}, {:.1f}) after {:.2f} s{}, "
        "seed {}",
        who.unit, who.prefabIndex, templateName(who.prefabIndex), control->object().scale().x, speed, at.x, at.y, at.z,
        now() - start_, heldBy(*control), FreshStart::seed());
  }
}

FlingWatch::Identity FlingWatch::identify(const IAnimalRigidBodyControl& control) {
  // A corpse's mind is destroyed, but can be read while its body lies in the scene.
  if (!control.animalScript.isReadable()) return {control.object().path(), 0};
  const IAnimal& animal = *control.animalScript;
  return {animal.object().path(), dynamic_cast<const SwarmBug*>(&animal) ? kSwarmHive : animal.getPrefabIndex()};
}

}  // namespace tussle::lab
