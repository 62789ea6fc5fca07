#pragma once

#include <string_view>

#include "engine/audio/AudioSource.h"
#include "shell/settings/GameSettings.h"

namespace tussle {

/// Fades the music source on its object towards the volume that the settings held when it started, or to silence.
class AudioSourceControl final : public Component {
public:
  BACKGROUND_MUSIC_TYPE musicType = BACKGROUND_MUSIC_TYPE::BATTLE_MUSIC;
  /// Seconds for a whole fade; more than 0.
  float phadeLength = 1;

  void turnAudioOn() { audioOn_ = true; }
  void turnAudioOff() { audioOn_ = false; }
  bool isAudioOn() const { return audioOn_; }

private:
  void start() override;
  void update() override;

  Ref<AudioSource> audioSource_;
  float maxVolume_ = 0;
  bool audioOn_ = false;
};

/// Fades a looped effect, such as a flame, in and out.
class AudioSourceWrapper final : public Component {
public:
  Ref<AudioSource> audioSource;
  float volume = 1;
  /// Seconds for a whole fade; more than 0.
  float phade = 1;

  void play() { isAudioPlaying_ = true; }
  void stop() { isAudioPlaying_ = false; }
  bool isPlaying() const { return isAudioPlaying_; }

private:
  void update() override;

  bool isAudioPlaying_ = false;
};

/// A child of `parent` that holds the game's music of that type (not GLOBAL), silent until it is turned on.
AudioSourceControl& addMusic(Object& parent, BACKGROUND_MUSIC_TYPE musicType, float phadeLength);

/// Gives `object` a loop that is heard from where it is, silent until it is played.
AudioSourceWrapper& addLoopedSound(Object& object, std::string_view soundName, float volume, float phade);

}  // namespace tussle
