/*
 * Turns trigger contacts into damage, blood and sound. Switching a trigger on starts a new blow
 * and clears what the last one remembered. Damage is remembered by each trigger alone, while the
 * flags for the sounds are shared by all triggers of a kind, so several that strike together are
 * heard once.
 */
#include "units/dinosaurs/BrachiosaurusBlows.h"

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

// Cleared before every blow, so nothing of them carries over from one scene to the next.
bool kickSounded = false;
bool stompSounded = false;
bool stompGroundSounded = false;

}  // namespace

bool BrachiosaurusBlow::isForeign(const Collider& other) const {
  return animalScript && !other.object().isUnder(animalScript->object());
}

void BrachiosaurusBlow::playOnce(Sound played, bool& hasSounded) const {
  if (!std::exchange(hasSounded, true)) Util::playOneOf(played, position(), kVolume, kSpacialBlend);
}

void BrachiosaurusKickScript::onEnable() {
  damageDealt_ = kickSounded = false;
}

void BrachiosaurusKickScript::onTriggerEnter(Collider& other) {
  DamageTaker* zone = other.object().find<DamageTaker>();
  if (!zone || !isForeign(other)) return;
  if (!std::exchange(damageDealt_, true)) zone->dealDirectDamage(damage, *spineRigidBody, animalScript);
  playOnce(kickSound_, kickSounded);
}

void BrachiosaurusStompScript::onEnable() {
  bloodShown_ = stompSounded = stompGroundSounded = false;
  stompedAnims_.clear();
}

void BrachiosaurusStompScript::onTriggerEnter(Collider& other) {
  if (!isForeign(other)) return;
  DamageTaker* zone = other.object().find<DamageTaker>();
  if (!zone) {
    if (kFixedLayers.has(other.layer())) playOnce(groundSound_, stompGroundSounded);
    return;
  }
  // A unit may have several hit zones, so the stomp remembers units and not zones: a second zone
  // of the same unit adds no damage.
  if (std::ranges::count(stompedAnims_, zone->getAnimalScript()) == 0) {
    stompedAnims_.push_back(zone->getAnimalScript());
    zone->dealDirectDamage(damage, *spineRigidBody, animalScript);
  }
  if (!std::exchange(bloodShown_, true)) bloodSplash->startBloodFlow(zone->getBloodType(), kBleedingTime);
  playOnce(stompSound_, stompSounded);
  // Once a unit has been hit, a foot that then reaches the ground makes no thud; touching the
  // ground first sounds both.
  stompGroundSounded = true;
}

}  // namespace tussle
