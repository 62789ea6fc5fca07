#pragma once

#include "content/sounds/Sounds.h"
#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"
#include "units/framework/sounds/VoiceTraits.h"

namespace tussle {

/// How many units of one type are alive, and the periods of their calls that follow from it. It outlives scenes.
class Chorus {
public:
  /// The one chorus of those traits, which must be a constant.
  static Chorus& of(const VoiceTraits& voice);

  explicit Chorus(const VoiceTraits& voice);

  void join() { updatePeriodTimes(aliveCount_ + 1); }
  void leave() { updatePeriodTimes(aliveCount_ - 1); }
  int aliveCount() const { return aliveCount_; }
  const RandomRange& idlePeriod() const { return idlePeriod_; }
  const RandomRange& attackPeriod() const { return attackPeriod_; }

private:
  void updatePeriodTimes(int aliveCount);

  const VoiceTraits& voice_;
  int aliveCount_ = 0;
  RandomRange idlePeriod_;
  RandomRange attackPeriod_;
};

/// A unit's voice. Its states call one of the two players every step, and the voice decides when a call is due.
class IAnimalAudio final : public Component {
public:
  explicit IAnimalAudio(const VoiceTraits& voice);

  void processIdleSounds();
  void processAttackSounds(float volume = 1);

private:
  enum class Mood { Idle, Attack };

  void start() override;
  void process(Mood mood, const RandomRange& period, Sound calls, float volume);

  const Chorus& chorus_;
  Sound idleSounds_;
  Sound attackSounds_;
  Mood mood_ = Mood::Idle;
  Cooldown nextCall_;
};

}  // namespace tussle
