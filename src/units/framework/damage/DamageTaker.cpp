/*
 * Turns contacts and weapon hits into calls to a damage processor, which decides what they cost. A
 * `DamageTaker` measures an inflicter's speed when it enters the zone, or takes a ready amount
 * through `dealDirectDamage`. `DamageInflicterConstant` works the other way round: it is the
 * trigger, and it looks for enemy zones itself.
 */
#include "units/framework/damage/DamageTaker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"

namespace tussle {
namespace {

/// Seconds for which a zone that was hit ignores all contacts.
constexpr float kContactGap = 0.2f;

}  // namespace

void DamageTaker::dealDirectDamage(float totalDamage, const RigidBody& hitter, const Ref<IAnimal>& attacker,
                                   std::optional<int> attackerTeam) {
  if (active_) damageProcessor->processDamage(totalDamage, hitter.id(), attacker, attackerTeam);
}

void DamageTaker::dealDirectDamage(float totalDamage, const Ref<IAnimal>& attacker, std::optional<int> attackerTeam) {
  // With no body to identify the hitter, a random code keeps separate hits from blocking each
  // other in the processor's per-hitter gap.
  if (active_) damageProcessor->processDamage(totalDamage, randomHitterCode(), attacker, attackerTeam);
}

int DamageTaker::getTeam() const {
  return damageProcessor->getTeam();
}

const Ref<IAnimal>& DamageTaker::getAnimalScript() const {
  return damageProcessor->getAnimalScript();
}

BloodType DamageTaker::getBloodType() const {
  return damageProcessor->getBloodType();
}

bool DamageTaker::isAnimalAlive() const {
  return damageProcessor->isAlive();
}

void DamageTaker::onTriggerEnter(Collider& other) {
  if (!active_ || other.object().tag != DamageInflicter::kTag) return;
  const DamageInflicter* inflicter = other.object().find<DamageInflicter>();
  const RigidBody* body = other.attachedBody();
  // `isAlive` must come before `getTeam`, which dereferences the owner without a check.
  if (!inflicter || !body || !inflicter->isAlive() || inflicter->getTeam() == getTeam()) return;
  // Started only after the other tests, so a touch by a friend or a dead unit does not use up the
  // gap. Direct damage ignores this gap.
  if (!nextContact_.tryStart(kContactGap)) return;
  // Linear and angular speed are simply added: 6 and 2 make 8, and with resistance 2 and
  // multiplier 1.5 the damage is 8 / 2 * 1.5 = 6.
  const float speed = length(body->velocity()) + length(body->angularVelocity());
  dealDirectDamage(speed / damageResistance * inflicter->damageMultiplier, *body, inflicter->getAnimal());
}

bool DamageInflicter::isAlive() const {
  return animalScript && animalScript->isAlive();
}

int DamageInflicter::getTeam() const {
  return animalScript->getTeam();
}

void DamageInflicterConstant::setOwner(IAnimal& owner) {
  ownerAnimal_ = owner;
  // Copied, because the team is still needed once the owner is gone.
  team_ = owner.getTeam();
}

void DamageInflicterConstant::onTriggerEnter(Collider& other) {
  const DamageTaker* zone = findEnemyZone(other, team_);
  if (!zone) return;
  const Ref<IAnimal>& victim = zone->getAnimalScript();
  // One unit can enter with several zones; the list lets it pay once for the life of this trigger.
  if (!victim || std::ranges::count(victims_, victim) > 0) return;
  victims_.push_back(victim);
  const bool ownerLives = ownerAnimal_ && ownerAnimal_->isAlive();
  // Goes to the unit's main processor, not to the zone's, which may be that of a single head.
  victim->damageProcessorScript->processDamage(damage, randomHitterCode(), ownerLives ? ownerAnimal_ : Ref<IAnimal>{});
}

DamageTaker* findEnemyZone(const Collider& touched, int team) {
  // The team test passes through the zone's processor, so `damageProcessor` must be set.
  DamageTaker* zone = touched.object().find<DamageTaker>();
  return zone && zone->getTeam() != team ? zone : nullptr;
}

}  // namespace tussle
