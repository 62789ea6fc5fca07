/*
 * Plays a unit's idle and attack calls at random intervals, which grow with the number of units
 * alive. Units with the same `VoiceTraits` object share one `Chorus`, which holds the current
 * periods, while each unit keeps its own mood and cooldown.
 */
#include "units/framework/sounds/IAnimalAudio.h"

#include <map>

#include "engine/core/ProcessState.h"
#include "shell/Util.h"

namespace tussle {
namespace {

constexpr float kIdleVolume = 0.5f;

// The key is the address of the traits, so equal copies would get separate choruses. A map does
// not move its elements, so references from `of` stay valid until the restart clears them.
std::map<const VoiceTraits*, Chorus> choruses;
const OnRestart forgetChoruses([] { choruses.clear(); });

void stretch(RandomRange& period, const Calls& calls, int aliveCount, bool holdsAtCrowd) {
  if (calls.crowd == 0 || (aliveCount == calls.crowd && holdsAtCrowd)) return;
  // It starts from the traits' period, so repeated calls do not build up. With a crowd of 10 and a
  // period of 2 to 4 seconds, 20 alive give 4 to 8, and 5 alive give 2 to 4.
  period = aliveCount < calls.crowd ? calls.period : calls.period * (static_cast<float>(aliveCount) / calls.crowd);
}

Sound soundOf(const Calls& calls) {
  return calls.sound.empty() ? Sound() : sound(calls.sound);
}

}  // namespace

Chorus& Chorus::of(const VoiceTraits& voice) {
  return choruses.try_emplace(&voice, voice).first->second;
}

Chorus::Chorus(const VoiceTraits& voice)
    : voice_(voice), idlePeriod_(voice.idle.period), attackPeriod_(voice.attack.period) {}

void Chorus::updatePeriodTimes(int aliveCount) {
  aliveCount_ = aliveCount;
  stretch(idlePeriod_, voice_.idle, aliveCount, voice_.holdsAtCrowd);
  stretch(attackPeriod_, voice_.attack, aliveCount, voice_.holdsAtCrowd);
}

IAnimalAudio::IAnimalAudio(const VoiceTraits& voice)
    : chorus_(Chorus::of(voice)), idleSounds_(soundOf(voice.idle)), attackSounds_(soundOf(voice.attack)) {}

void IAnimalAudio::start() {
  nextCall_.start(effectsRandom().range(0, chorus_.idlePeriod().min));
}

void IAnimalAudio::processIdleSounds() {
  process(Mood::Idle, chorus_.idlePeriod(), idleSounds_, kIdleVolume);
}

void IAnimalAudio::processAttackSounds(float volume) {
  process(Mood::Attack, chorus_.attackPeriod(), attackSounds_, volume);
}

void IAnimalAudio::process(Mood mood, const RandomRange& period, Sound calls, float volume) {
  if (mood != mood_) {
    mood_ = mood;
    // A change of mood makes no sound at once but draws a short wait, so that units roused
    // together do not call in unison.
    nextCall_.start(effectsRandom().range(0, period.min));
  } else if (nextCall_.isOver()) {
    nextCall_.start(period.draw(effectsRandom()));
    Util::playOneOf(calls, position(), volume, 1);
  }
}

}  // namespace tussle
