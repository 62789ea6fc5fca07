/*
 * Changes the speed of the game clock together with the pitch of the sounds.
 */
#include "sandbox/battle/TimeSpeedControl.h"

#include "shell/audio/AudioManager.h"

namespace tussle {

void TimeSpeedControl::setTimeScale(float timeScale) {
  gameClock.timeScale = timeScale;
  gameClock.fixedStep = Clock::kDefaultFixedStep * timeScale;
  if (backgroundAudioSource) backgroundAudioSource->setPitch(timeScale);
  if (!audioManager) return;
  for (const Ref<AudioSource>& source : audioManager->audioSources()) {
    if (source) source->setPitch(timeScale);
  }
}

void TimeSpeedControl::pauseTime() {
  // Resets the physics step and the pitches to normal first; `setTimeScale(0)` would make them
  // zero as well.
  setTimeScale(1);
  gameClock.timeScale = 0;
}

}  // namespace tussle
