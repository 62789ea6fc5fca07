/*
 * Each component plays its clip by another route: at a point, on a given source, or through the
 * queue of `AudioManager`.
 */
#include "shell/audio/Players.h"

#include "engine/scene/Object.h"
#include "shell/audio/AudioManager.h"

namespace tussle {

void ButtonPingAtCam::playClickSound() const {
  playClipAtPoint(click, cameraPosition ? cameraPosition->position() : Vec3(0), kClickVolume);
}

void PlayClipOnGeneralAudioSource::onEnable() {
  generalAudioSource->setVolume(volume);
  generalAudioSource->setClip(clip);
  generalAudioSource->play();
}

void SetBackgroundSound::onEnable() {
  AudioSource& source = *backgroundAudioSource;
  // Read before the source is stopped and given its new clip. At 30 seconds of 120 the fraction is
  // 0.25, so a clip of 60 seconds goes on from 15.
  const float fraction = source.clip() ? source.time() / source.clip()->length() : 0;
  source.stop();
  if (!backgroundAudioClip) return;
  source.setClip(backgroundAudioClip);
  source.setTime(fraction * backgroundAudioClip->length());
  source.play();
}

void Bla::onEnable() {
  constexpr int kJobs = 18;
  for (int i = 0; i < kJobs; ++i) AudioManager::addAudioJob({audioClip, position()});
}

}  // namespace tussle
