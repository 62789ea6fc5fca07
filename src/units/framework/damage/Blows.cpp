/*
 * Turns the trigger contacts of kicks and stomps into damage, sounds and blood. Enabling a blow
 * clears its own record of victims and also the sound flags that it shares with its kind. Contacts
 * then set those flags, so a blow must be disabled and enabled again before it can hurt the same
 * victim anew.
 */
#include "units/framework/damage/Blows.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/effects/Blood.h"

namespace tussle {
namespace {

constexpr float kVolume = 0.5f;
constexpr float kSpacialBlend = 0.5f;
constexpr float kBleedingTime = 1;

}  // namespace

bool Blow::isForeign(const Collider& other) const {
  // Death destroys the `IAnimal`, which empties the reference, so a dead unit's blows do nothing.
  return animalScript && !other.object().isUnder(animalScript->object());
}

void Blow::playOnce(Sound played, bool& hasSounded) const {
  // `exchange` sets the flag and answers its old value, so only the first caller since the reset
  // plays.
  if (!std::exchange(hasSounded, true)) Util::playOneOf(played, position(), kVolume, kSpacialBlend);
}

void KickBlow::onEnable() {
  damageDealt_ = kind_.hasSounded = false;
}

void KickBlow::onTriggerEnter(Collider& other) {
  DamageTaker* zone = other.object().find<DamageTaker>();
  if (!zone || !isForeign(other)) return;
  // `damageDealt_` belongs to this blow, while the sound flag is shared: a second foot of the same
  // kind still hurts, but silently.
  if (!std::exchange(damageDealt_, true)) zone->dealDirectDamage(damage, *spineRigidBody, animalScript);
  playOnce(kind_.hit, kind_.hasSounded);
}

void StompBlow::onEnable() {
  bloodShown_ = kind_.hasSounded = kind_.groundHasSounded = false;
  stompedAnims_.clear();
}

void StompBlow::onTriggerEnter(Collider& other) {
  if (!isForeign(other)) return;
  DamageTaker* zone = other.object().find<DamageTaker>();
  if (!zone) {
    if (kFixedLayers.has(other.layer())) playOnce(kind_.ground, kind_.groundHasSounded);
    return;
  }
  // A unit has many zones; comparing units rather than zones keeps one stomp from hurting it once
  // per zone.
  if (std::ranges::count(stompedAnims_, zone->getAnimalScript()) == 0) {
    stompedAnims_.push_back(zone->getAnimalScript());
    zone->dealDirectDamage(damage, *spineRigidBody, animalScript);
  }
  if (!std::exchange(bloodShown_, true)) bloodSplash->startBloodFlow(zone->getBloodType(), kBleedingTime);
  playOnce(kind_.hit, kind_.hasSounded);
  // A foot that meets flesh and then the floor makes just the hit sound; floor first, then flesh,
  // gives both.
  kind_.groundHasSounded = true;
}

}  // namespace tussle
