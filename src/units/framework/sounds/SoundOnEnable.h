#pragma once

#include <string>

#include "content/sounds/Sounds.h"
#include "engine/scene/Component.h"
#include "units/framework/core/RandomRange.h"

namespace tussle {

/// Plays each time that its object is switched on.
class SoundOnEnable : public Component {
public:
  explicit SoundOnEnable(Sound played, float playedVolume = 1, float blend = 0.7f)
      : sound(played), volume(playedVolume), spacialBlend(blend) {}

  Sound sound;
  float volume;
  float spacialBlend;

protected:
  void onEnable() override;
};

/// The same, but all with one `soundID` are heard at most once in about `minSoundInterval` seconds.
class SoundOnEnable2 final : public SoundOnEnable {
public:
  using SoundOnEnable::SoundOnEnable;

  std::string soundID;
  float minSoundInterval = 0.1f;

private:
  void onEnable() override;
};

/// The same, but after one of a type has sounded, all of that type keep quiet for `delay` seconds.
class SoundOnEnableControlled final : public SoundOnEnable {
public:
  enum class ControlledSoundType { Piercer, MachineGun, MiniMissile, Harpoon };

  using SoundOnEnable::SoundOnEnable;

  /// Forgets the quiet times. They are on the scene clock, so a new battle scene must call this.
  static void initTimes();

  ControlledSoundType soundType = ControlledSoundType::Piercer;
  RandomRange delay{0.05f, 0.1f};

private:
  void onEnable() override;
};

}  // namespace tussle
