/*
 * Static calls queue jobs on the manager that started last, and its `update` gives each a source
 * from the front of the free queue. The source returns to the back of that queue once the clip's
 * length has passed.
 */
#include "shell/audio/AudioManager.h"

#include "engine/scene/Object.h"

namespace tussle {
namespace {

/// The manager that started last. It goes missing with its scene.
Ref<AudioManager> manager;

bool accepts(const AudioJob& job) {
  return job.audioClip && manager && manager->isRunning();
}

}  // namespace

void AudioManager::addAudioJob(const AudioJob& audioJob) {
  if (accepts(audioJob)) manager->audioJobsQueue_.push_back(audioJob);
}

void AudioManager::addAudioJobPriority(const AudioJob& audioJob) {
  // Priority jobs overtake each other too: A and then B, added in one frame, play as B, A.
  if (accepts(audioJob)) manager->audioJobsQueue_.push_front(audioJob);
}

void AudioManager::start() {
  manager = this;
  for (int i = 0; i < kPoolSize; ++i) audioSources_.emplace_back(object().addChild("AudioSource").add<AudioSource>());
  availableAudioSources_.assign(audioSources_.begin(), audioSources_.end());
}

void AudioManager::update() {
  for (const AudioJob& job : audioJobsQueue_) {
    if (availableAudioSources_.empty()) break;
    play(job);
  }
  audioJobsQueue_.clear();
}

void AudioManager::play(const AudioJob& job) {
  const Ref<AudioSource> source = availableAudioSources_.front();
  availableAudioSources_.pop_front();
  source->setClip(job.audioClip);
  source->object().setPosition(job.position);
  source->setVolume(job.volume);
  source->setSpatialBlend(job.spacialBlend);
  source->play();
  // The wait goes by the clip's length, not by the state of the source: a clip of 2 seconds holds
  // its source for 2 seconds.
  after(seconds(job.audioClip->length()), [this, source] { availableAudioSources_.push_back(source); });
}

}  // namespace tussle
