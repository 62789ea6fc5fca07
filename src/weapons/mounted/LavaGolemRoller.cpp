/*
 * Each enabling starts a fresh roll: it forgets the last roll's victims, opens the trigger and
 * sets a timer that closes it again. Victims are listed by unit, so touching a second zone of the
 * same one does nothing more.
 */
#include "weapons/mounted/LavaGolemRoller.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"

namespace tussle {
namespace {

constexpr float kSoundGap = 0.5f;
constexpr float kVolume = 0.5f;
constexpr float kSpatialBlend = 0.8f;

}  // namespace

void LavaGolemRoller::onEnable() {
  hitAnimals_.clear();
  if (collaider) collaider->setEnabled(true);
  const int roll = ++roll_;
  after(seconds(kRollTime), [this, roll] {
    // Switched off and on again 1.5 s into roll 1, `roll_` is 2 when the first timer ends, so the
    // new roll lasts its own 2 s.
    if (roll != roll_) return;
    if (collaider) collaider->setEnabled(false);
    setEnabled(false);
  });
}

void LavaGolemRoller::onTriggerEnter(Collider& other) {
  if (!isEnabled() || !animal || other.object().isUnder(animal->object())) return;
  if (other.object().layer() == Layer::Ground) return;
  DamageTaker* zone = other.object().find<DamageTaker>();
  if (!zone) return;
  const Ref<IAnimal>& victim = zone->getAnimalScript();
  if (!victim || std::ranges::find(hitAnimals_, victim) != hitAnimals_.end()) return;
  hitAnimals_.push_back(victim);
  zone->dealDirectDamage(damage, animal);
  if (nextTimeCanSound_.tryStart(kSoundGap)) Util::playOneOf(punchSound, position(), kVolume, kSpatialBlend);
}

}  // namespace tussle
