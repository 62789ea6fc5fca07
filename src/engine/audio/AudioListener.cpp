/*
 * Keeps the overall volume and a list of the enabled listeners in the order they were enabled, so
 * that the last gives the pose and the one before it takes over when that is disabled.
 */
#include "engine/audio/AudioListener.h"

#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/scene/Object.h"

namespace tussle {
namespace {

float globalVolume = 1;
std::vector<const AudioListener*> running;

const OnRestart restoreVolume([] { globalVolume = 1; });

}  // namespace

float AudioListener::volume() {
  return globalVolume;
}

void AudioListener::setVolume(float volume) {
  globalVolume = clamp01(volume);
}

Pose AudioListener::currentPose() {
  return running.empty() ? Pose{} : running.back()->object().pose();
}

void AudioListener::onEnable() {
  running.push_back(this);
}

void AudioListener::onDisable() {
  std::erase(running, this);
}

}  // namespace tussle
