#pragma once

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"

// Small components that play one clip.
namespace tussle {

inline constexpr float kClickVolume = 0.5f;

/// The standard click of a button.
class ButtonPingAtCam final : public Component {
public:
  const AudioClip* click = soundClip("click");
  /// Without one the click plays flat, which sounds the same.
  Ref<Object> cameraPosition;

  void playClickSound() const;
};

/// When switched on, takes over a source that it shares with others.
class PlayClipOnGeneralAudioSource final : public Component {
public:
  float volume = 1;
  const AudioClip* clip = nullptr;
  Ref<AudioSource> generalAudioSource;

private:
  void onEnable() override;
};

/// When switched on, swaps the background clip for one that goes on at the same fraction of its length.
class SetBackgroundSound final : public Component {
public:
  Ref<AudioSource> backgroundAudioSource;
  /// Null stops the background.
  const AudioClip* backgroundAudioClip = nullptr;

private:
  void onEnable() override;
};

/// A sound test: when switched on, plays its clip on many pooled sources at once.
class Bla final : public Component {
public:
  const AudioClip* audioClip = nullptr;

private:
  void onEnable() override;
};

}  // namespace tussle
