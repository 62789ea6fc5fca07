/*
 * Moves the volume of looped sources a step per frame towards full or silence. The two add
 * functions build a silent loop and attach the component that drives it; its flag only sets the
 * direction, and its `update` does the fading, starting and stopping. `AudioSourceControl` starts
 * and stops by the volume, while `AudioSourceWrapper` starts by its flag and stops once the volume
 * is 0.
 */
#include "shell/audio/Faders.h"

#include <array>

#include "content/sounds/Sounds.h"
#include "engine/scene/Object.h"

namespace tussle {
namespace {

/// By BACKGROUND_MUSIC_TYPE.
constexpr std::array kMusicNames{"music_battle", "music_nature", "music_main_menu"};

void fade(AudioSource& source, bool on, float fullVolume, float fadeLength) {
  // A full volume of 0.8 over 2 seconds is 0.4 per second, so a frame of 0.05 seconds moves it by
  // 0.02.
  const float step = fullVolume / fadeLength * deltaTime();
  if (!on) {
    source.setVolume(source.volume() - step);
  } else if (source.volume() < fullVolume) {
    source.setVolume(source.volume() + step);
  }
}

AudioSource& addSilentLoop(Object& object, std::string_view soundName) {
  auto& source = object.add<AudioSource>();
  source.setClip(soundClip(soundName));
  source.setLoop(true);
  source.setVolume(0);
  return source;
}

}  // namespace

void AudioSourceControl::start() {
  // Read only here, so `musicType` must be set before the start step.
  maxVolume_ = GameSettings::getVolume(musicType);
  audioSource_ = object().get<AudioSource>();
}

void AudioSourceControl::update() {
  AudioSource& source = *audioSource_;
  fade(source, audioOn_, maxVolume_, phadeLength);
  // Tested after the fade, so the first audible step also starts the source. Music whose setting
  // is 0 never starts.
  if (source.volume() <= 0) {
    if (source.isPlaying()) source.stop();
  } else if (!source.isPlaying()) {
    source.play();
  }
}

void AudioSourceWrapper::update() {
  AudioSource& source = *audioSource;
  if (isAudioPlaying_ && !source.isPlaying()) source.play();
  if (!isAudioPlaying_ && source.isPlaying() && source.volume() == 0) source.stop();
  fade(source, isAudioPlaying_, volume, phade);
}

AudioSourceControl& addMusic(Object& parent, BACKGROUND_MUSIC_TYPE musicType, float phadeLength) {
  // `at` throws for a type beyond the three names.
  const char* name = kMusicNames.at(static_cast<std::size_t>(musicType));
  Object& object = parent.addChild(name);
  addSilentLoop(object, name);
  auto& control = object.add<AudioSourceControl>();
  control.musicType = musicType;
  control.phadeLength = phadeLength;
  return control;
}

AudioSourceWrapper& addLoopedSound(Object& object, std::string_view soundName, float volume, float phade) {
  AudioSource& source = addSilentLoop(object, soundName);
  source.setSpatialBlend(1);
  auto& wrapper = object.add<AudioSourceWrapper>();
  wrapper.audioSource = source;
  wrapper.volume = volume;
  wrapper.phade = phade;
  return wrapper;
}

}  // namespace tussle
