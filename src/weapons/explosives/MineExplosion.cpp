/*
 * A blast waits switched off under its explosive. Switching its object on starts the push timer
 * and lets the trigger sphere sort what it touches into units, weapons and building blocks. The
 * physics steps then take it through its phases: one step of waiting, one that filters the lists,
 * deals damage and schedules mines, and then repeated pushes until the time is up. The lists hold
 * references that are checked before use, since a victim may be gone by a later step.
 */
#include "weapons/explosives/MineExplosion.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "weapons/common/LooseThings.h"
#include "weapons/common/PieceRefs.h"
#include "weapons/explosives/Fireball.h"
#include "weapons/explosives/Mine.h"

namespace tussle {
namespace {

constexpr float kPushTime = 0.3f;
constexpr float kLife = 5;
/// Metres a second at which a blast reaches mines.
constexpr float kMineChainSpeed = 30;
/// Units are pushed from this far below the centre, which lifts them.
constexpr float kLift = 0.3f;
constexpr int kHighestHitterCode = 999'999;

}  // namespace

// Mine::detonateMine destroys the mine right after this call, and a child would go with it, so the
// blast moves out first.
void MineExplosion::setOff() {
  object().setParent(&looseThings());
  object().setActive(true);
}

// With a radius of 6, a distance of 1.5 gives 0.75. A distance of 0 returns early, so it never
// divides by the radius, which is 0 until onEnable.
float MineExplosion::forceDistanceFactor(float distance) const {
  return distance <= 0 ? 1 : std::max(1 - distance / explosionRadius_, 0.f);
}

void MineExplosion::onEnable() {
  pushTime_.start(kPushTime);
  // Read when the blast goes off, so a scale set after building still counts: radius 6 at scale
  // 1.5 falls off over 9 m.
  explosionRadius_ = radius * object().scale().x;
  object().setRotation({});
  Util::playOneOf(sound(explosionSound), position(), audioVolume, 0.8f);
  destroyAfter(object(), kLife);
}

void MineExplosion::onTriggerEnter(Collider& other) {
  const Object& touched = other.object();
  if (auto* unit = touched.find<IAnimalRigidBodyControl>()) {
    animals_.emplace_back(unit);
  } else if (auto* weapon = touched.find<IWeapon>()) {
    weapons_.emplace_back(weapon);
  } else if (const auto* piece = touched.find<BuildingBlockRef>()) {
    const Ref block = piece->buildingBlock->find<RigidBody>();  // A static block has none.
    // A block may be touched through several pieces but is pushed once a step. The empty entry of
    // a static block is passed over in pushThing.
    if (std::ranges::count(buildingBlocks_, block) == 0) buildingBlocks_.push_back(block);
  }
}

void MineExplosion::fixedUpdate() {
  switch (phase_) {
    // The first step only lets the sphere's contacts come in; dealing damage here would find the
    // lists still unfilled.
    case Phase::Lit: phase_ = Phase::Collecting; break;
    case Phase::Collecting:
      phase_ = Phase::Pushing;
      // Closes the lists, so that what comes near during the push is not caught as well.
      object().get<SphereCollider>().setEnabled(false);
      if (ignoreAnimals) animals_.clear();
      // This also keeps mines from being set off, since scheduleMines finds them in this list.
      if (ignoreWeapons) weapons_.clear();
      if (ignoreBuildings) buildingBlocks_.clear();
      damageAnimals();
      scheduleMines();
      break;
    case Phase::Pushing:
      // Only the component stops here. The object, with its fireball if it has one, stays until
      // kLife is over.
      if (pushTime_.isOver()) return setEnabled(false);
      pushAnimals();
      for (const auto& weapon : weapons_) pushThing(weapon ? weapon->getRigidBody() : nullptr);
      for (const auto& block : buildingBlocks_) pushThing(block.get());
      break;
  }
}

bool MineExplosion::spares(const IAnimalRigidBodyControl& unit) const {
  return ignoreOwnerAnimal && unit.animalScript == owner.animal;
}

void MineExplosion::damageAnimals() {
  for (const auto& unit : animals_) {
    if (!unit || !unit->animalScript || spares(*unit)) continue;
    IAnimal& victim = *unit->animalScript;
    if (ignoreFriends && victim.getTeam() == owner.team) continue;
    const float damage = maxDamage * forceDistanceFactor(distance(position(), unit->position()));
    victim.damageProcessorScript->processDamage(damage, Util::rand(0, kHighestHitterCode), owner.animal, owner.side());
    victim.processExplosionOrVenomDamageExtra(damage, owner.animal);
  }
}

void MineExplosion::scheduleMines() {
  // Mines leave the list, so they are not pushed while they wait. One 3 m away goes off after 0.1
  // s, if it still exists by then.
  std::erase_if(weapons_, [this](const Ref<IWeapon>& weapon) {
    const Ref mine = dynamic_cast<Mine*>(weapon.get());
    if (!mine) return false;
    after(seconds(distance(position(), mine->position()) / kMineChainSpeed), [mine] {
      if (mine) mine->detonateMine();
    });
    return true;
  });
}

void MineExplosion::pushAnimals() const {
  // A unit is listed once for each of its colliders that the blast reached, and each listing pushes it.
  std::vector<std::pair<IAnimalRigidBodyControl*, Vec3>> pushes;
  for (const auto& unit : animals_) {
    if (!unit || !unit->rigidBodyForExplosionForce || spares(*unit)) continue;
    const RigidBody& body = *unit->rigidBodyForExplosionForce;
    // A corpse is made lighter, but flies no faster than it would have alive, nor does what is left of one that fell
    // apart.
    const float weighed = weighedMass(*unit);
    const float mass = weighed * heldShare(body, weighed);
    const float formerMass = unit->getPreviousTotalMass() > 0 ? unit->getPreviousTotalMass() : mass;
    // The force is set for the former mass and cut to the share that is left: 40 kg of a former
    // 100 kg takes 40% of it, which gives the same acceleration.
    const float magnitude = push.getRecoilForce(formerMass) * mass / formerMass;
    const Vec3 away = body.position() - position();
    // The lift bends only the direction, not the fall-off. A body level with the centre and 1 m
    // away is pushed up at about 17 degrees, and one right at the centre goes straight up.
    const Vec3 force = normalized(away + kUp * kLift) * magnitude * forceDistanceFactor(length(away));
    const auto listed = std::ranges::find(pushes, unit.get(), &std::pair<IAnimalRigidBodyControl*, Vec3>::first);
    if (listed == pushes.end()) {
      pushes.emplace_back(unit.get(), force);
    } else {
      listed->second += force;
    }
  }
  // Pushed only once the listings are summed: pushWithin compares whole blasts, and given single
  // listings it would count just the strongest.
  for (const auto& [unit, force] : pushes) pushWithin(*unit, force);
}

// The unit itself keeps the strongest push of the current step, so blasts that overlap do not add
// up. After 4000 N, a blast of 6000 N adds 2000 N along its own direction, and one of 5000 N after
// that adds nothing. The unit must have its rigidBodyForExplosionForce, which pushAnimals checks.
void MineExplosion::pushWithin(IAnimalRigidBodyControl& unit, const Vec3& force) {
  IAnimalRigidBodyControl::BlastPush& taken = unit.blastPush;
  if (taken.at != now()) taken = {.at = now(), .newtons = 0};
  const float newtons = length(force);
  // A force of zero also ends here, before the division by its length.
  if (newtons <= taken.newtons) return;
  unit.rigidBodyForExplosionForce->addForce(force * ((newtons - taken.newtons) / newtons));
  taken.newtons = newtons;
}

void MineExplosion::pushThing(RigidBody* body) const {
  if (!body) return;
  // A block's origin is on its sole, and pushing that away from a blast would press it into the ground.
  const Vec3 away = body->worldCenterOfMass() - position();
  body->addForce(normalized(away) * push.getRecoilForce(body->mass()) * forceDistanceFactor(length(away)));
}

MineExplosion& addExplosion(Object& explosive, const ExplosionSettings& settings, const Vec3& localPosition) {
  Object& blast = explosive.addChild("Explosion", {localPosition});
  // Switched off before the MineExplosion is added, because being switched on is what sets it off.
  blast.setActive(false);
  blast.setLayer(Layer::Area);
  blast.add<SphereCollider>(settings.radius).setTrigger(true);
  return blast.add<MineExplosion>(settings);
}

MineExplosion& addFieryExplosion(Object& explosive, const ExplosionSettings& settings, const Vec3& localPosition) {
  MineExplosion& explosion = addExplosion(explosive, settings, localPosition);
  explosion.object().add<Fireball>(settings.radius, kLife);
  return explosion;
}

}  // namespace tussle
