#include "lab/units/Blows.h"

#include <algorithm>
#include <unordered_map>

#include "engine/physics/Collider.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "units/framework/core/Timing.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/damage/SharpDamageInflicter.h"
#include "weapons/mounted/AnimalArmor.h"
#include "weapons/projectiles/SpearAsProjectile.h"

namespace tussle::lab {
namespace {

/// A blade's gap between two cuts: all that it touches within it is one blow.
constexpr float kSwing = 0.3f;
/// Metres a second: a spear that was flying faster and is now slower has struck something and bounced.
constexpr float kFlying = 5;
constexpr float kStopped = 2;
/// Metres from the armour's plates at which a spear that bounced was turned by them.
constexpr float kNearPlate = 0.1f;

}  // namespace

struct BlowCounter::Tally {
  struct Swing {
    Cooldown window;
    bool wounds = false;
  };

  /// A thrown spear, and whether it has struck.
  struct Spear {
    Ref<Object> spear;
    float speed = 0;
    bool struck = false;
  };

  Blows blows;
  Ref<IAnimal> unit;
  std::vector<Ref<Collider>> plates;
  std::unordered_map<const SharpDamageInflicterMaster*, Swing> swings;
  std::unordered_map<const Object*, Spear> spears;

  void touch(const Collider& other, bool zone) {
    const SharpDamageInflicter* edge = other.object().find<SharpDamageInflicter>();
    if (!edge || !unit || !edge->sharpDamageInflicterMaster) return;
    const SharpDamageInflicterMaster& blade = *edge->sharpDamageInflicterMaster;
    if (!blade.animalScript || blade.animalScript->getTeam() == unit->getTeam()) return;
    Swing& swing = swings[&blade];
    if (swing.window.tryStart(kSwing)) {
      ++blows.swords;
      swing.wounds = false;
    }
    if (!zone || swing.wounds) return;
    swing.wounds = true;
    ++blows.swordWounds;
  }

  bool isNearPlate(const Vec3& point) const {
    return std::ranges::any_of(plates, [&](const Ref<Collider>& plate) {
      if (!plate) return false;
      const Bounds near = plate->bounds().grown(kNearPlate);
      return glm::all(glm::greaterThanEqual(point, near.min)) && glm::all(glm::lessThanEqual(point, near.max));
    });
  }

  /// Takes in the spears thrown since the last step, and sees where those in flight have struck.
  void followSpears(Scene& scene) {
    for (SpearAsProjectile* thrown : scene.root().findAllInChildren<SpearAsProjectile>()) {
      if (thrown->shooter.side() == unit->getTeam()) continue;
      spears.try_emplace(&thrown->object(), Spear{thrown->object()});
    }
    for (auto& [object, spear] : spears) spear.struck = spear.struck || hasStruck(spear);
  }

  bool hasStruck(Spear& spear) {
    if (!spear.spear) return true;
    const RigidBody* body = spear.spear->find<RigidBody>();
    if (!body) {  // Stuck in something.
      if (unit && spear.spear->isUnder(unit->object())) {
        ++blows.spears;
        ++blows.spearWounds;
      }
      return true;
    }
    const float speed = length(body->velocity());
    const bool bounced = spear.speed > kFlying && speed < kStopped;
    spear.speed = speed;
    if (!bounced) return !spear.spear->find<SpearAsProjectile>();
    if (isNearPlate(spear.spear->position())) ++blows.spears;
    return true;
  }
};

namespace {

/// On a hit zone of the unit, or on a plate of its armour.
class BlowListener final : public Component, public ContactListener {
public:
  std::shared_ptr<BlowCounter::Tally> tally;
  bool zone = false;

private:
  void onTriggerEnter(Collider& other) override { tally->touch(other, zone); }
};

void listen(Object& object, const std::shared_ptr<BlowCounter::Tally>& tally, bool zone) {
  auto& listener = object.add<BlowListener>();
  listener.tally = tally;
  listener.zone = zone;
}

}  // namespace

BlowCounter::BlowCounter(IAnimal& unit) : tally_(std::make_shared<Tally>()) {
  tally_->unit = unit;
  for (DamageTaker* zone : unit.object().findAllInChildren<DamageTaker>()) listen(zone->object(), tally_, true);
  for (const AnimalArmor* armour : unit.object().findAllInChildren<AnimalArmor>()) {
    for (Collider* plate : armour->object().findAllInChildren<Collider>()) {
      if (plate->isTrigger()) continue;
      listen(plate->object(), tally_, false);
      tally_->plates.emplace_back(*plate);
    }
  }
}

void BlowCounter::step() {
  if (tally_->unit) tally_->followSpears(tally_->unit->object().scene());
}

const Blows& BlowCounter::blows() const {
  return tally_->blows;
}

}  // namespace tussle::lab
