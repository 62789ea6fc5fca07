/*
 * Turns touches of triggers into blow sounds. A touch reported by the physics passes a filter of
 * layers, triggers and the unit's own parts where the class has one, and then a cooldown, before
 * anything is played at the component's position.
 */
#include "units/framework/sounds/ImpactSounds.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "shell/Util.h"

namespace tussle {

void PunchSoundOnHitMaster::makeSound() {
  if (quiet_.tryStart(coolOffTime)) Util::playOneOf(punchSound, position(), volume, spacialBlend);
}

bool BlowFilter::accepts(const Collider& touched) const {
  return !ignoredLayers.has(touched.layer()) && !(ignoreTriggers && touched.isTrigger()) &&
         !(animal && touched.object().isUnder(*animal));
}

void PunchSoundOnHitDetector::onTriggerEnter(Collider& other) {
  if (accepts(other)) master->makeSound();
}

void PunchSoundOnHit::onTriggerEnter(Collider& other) {
  if (accepts(other)) makeSound();
}

void OnHitSound::playHitSound() {
  constexpr float kSpacialBlend = 0.7f;
  constexpr float kSharedGap = 0.06f;
  // The component's own pause is tested first, so it is spent even when the gap shared under one
  // key then holds the sound back.
  if (!quiet_.tryStart(timeBetweenSounds)) return;
  Util::playOneOf(hitSound, position(), volume, kSpacialBlend, "OnHitSound123", kSharedGap);
}

void MeeleWeaponImpactSound::onTriggerEnter(Collider& other) {
  constexpr float kSpacialBlend = 0.5f;
  constexpr float kCoolOff = 0.5f;
  // The filter comes before the cooldown, so brushing the wielder's own body does not use up the
  // half second. Just the root is set here: `ignoreTriggers` stays false, and triggers count.
  if (!BlowFilter{animal}.accepts(other) || !quiet_.tryStart(kCoolOff)) return;
  const std::string& tag = other.object().tag;
  const Sound heard = tag == "HardMetalSound"  ? hardMetalSounds
                      : tag == "HardRockSound" ? hardRockSounds
                                               : defaultSounds;
  Util::playOneOf(heard, position(), volume, kSpacialBlend);
}

PunchSoundOnHit& addBlowSound(Object& trigger, Object& unit) {
  auto& sound = trigger.add<PunchSoundOnHit>();
  sound.animal = unit;
  sound.ignoredLayers = {Layer::Ground};
  sound.ignoreTriggers = true;
  return sound;
}

}  // namespace tussle
