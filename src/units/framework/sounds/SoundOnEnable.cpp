/*
 * Plays a sound when an object is switched on, with a limit per component class: none, one per
 * sound ID, or one per controlled type held in a map that all instances share.
 */
#include "units/framework/sounds/SoundOnEnable.h"

#include <map>

#include "engine/core/ProcessState.h"
#include "shell/Util.h"
#include "units/framework/core/Timing.h"

namespace tussle {
namespace {

std::map<SoundOnEnableControlled::ControlledSoundType, Cooldown> quietTimes;
const OnRestart forgetQuietTimes(SoundOnEnableControlled::initTimes);

}  // namespace

void SoundOnEnable::onEnable() {
  Util::playOneOf(sound, position(), volume, spacialBlend);
}

void SoundOnEnable2::onEnable() {
  Util::playOneOf(sound, position(), volume, spacialBlend, soundID, minSoundInterval);
}

void SoundOnEnableControlled::initTimes() {
  quietTimes.clear();
}

void SoundOnEnableControlled::onEnable() {
  // The first use of a type creates its cooldown in the map.
  if (quietTimes[soundType].tryStart(delay.draw(effectsRandom()))) SoundOnEnable::onEnable();
}

}  // namespace tussle
