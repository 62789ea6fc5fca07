/*
 * Runs a source's own clock through its clip and has a voice on the current device follow it.
 * Playing and seeking start a fresh voice from time_, and the late update passes on position and
 * settings before it moves the clock by real time and pitch.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Object.h"

namespace tussle {

void AudioSource::setClip(const AudioClip* clip) {
  stop();
  clip_ = clip;
}

void AudioSource::play() {
  if (!clip_ || !isEnabled() || !object().isActiveInHierarchy()) return;
  // Only a source that is already playing rewinds; a stopped one keeps the place that setTime gave
  // it.
  if (playing_) time_ = 0;
  playing_ = true;
  startVoice();
}

void AudioSource::stop() {
  stopVoice();
  playing_ = false;
  time_ = 0;
}

void AudioSource::setTime(float time) {
  time_ = clip_ && time > 0 ? std::min(time, clip_->length()) : 0;
  if (playing_) startVoice();
}

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::lateUpdate() {
  if (!playing_) return;
  playback_.position = position();
  if (AudioDevice* device = AudioDevice::current()) device->adjust(voice_, playback_);

  time_ += realDeltaTime() * playback_.pitch;
  if (time_ < clip_->length()) return;
  // The device runs a little behind, so its voice is left to end by itself.
  playing_ = playback_.loop;
  // A loop keeps what it ran over: in a clip of 2 seconds, 2.1 becomes 0.1.
  time_ = playback_.loop ? std::fmod(time_, clip_->length()) : 0;
  // With the id forgotten, a later stop or play cannot cut off the end of this voice.
  if (!playing_) voice_ = VoiceId::None;
}

void AudioSource::startVoice() {
  stopVoice();
  playback_.position = position();
  if (AudioDevice* device = AudioDevice::current()) voice_ = device->start(*clip_, playback_, time_);
}

void AudioSource::stopVoice() {
  if (AudioDevice* device = AudioDevice::current()) device->stop(voice_);
  voice_ = VoiceId::None;
}

void playClipAtPoint(const AudioClip* clip, const Vec3& position, float volume) {
  AudioDevice* device = AudioDevice::current();
  if (!device || !clip) return;
  device->start(*clip,
                {.position = position, .volume = clamp01(volume), .spatialBlend = position == Vec3(0) ? 0.f : 1.f});
}

}  // namespace tussle
