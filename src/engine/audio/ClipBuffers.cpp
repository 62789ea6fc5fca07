/*
 * Loads clips on a worker thread and keeps one OpenAL buffer for each. Callers queue clips under
 * the mutex, the worker takes them from the front, and changed_ wakes both the worker and those
 * who wait for it to finish.
 */
#include "engine/audio/ClipBuffers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/audio/AudioClip.h"

namespace tussle {
namespace {

ALuint upload(const Pcm& pcm) {
  std::vector<std::int16_t> samples(pcm.samples.size());
  std::ranges::transform(pcm.samples, samples.begin(), [](float sample) {
    // Clamped first, since a louder sample would not fit in 16 bits: 1.5 becomes 32767, as 1 does.
    return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * std::numeric_limits<std::int16_t>::max());
  });
  ALuint buffer = AL_NONE;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, pcm.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), pcm.sampleRate);
  return buffer;
}

}  // namespace

ClipBuffers::ClipBuffers() : worker_([this](const std::stop_token& stop) { work(stop); }) {}

ClipBuffers::~ClipBuffers() {
  worker_.request_stop();
  // The worker must have ended before the buffers go, as it may still be adding one.
  worker_.join();
  for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
}

void ClipBuffers::preload(const AudioClip& clip) {
  const std::scoped_lock lock(mutex_);
  if (buffers_.contains(&clip)) return;
  waiting_.push_back(&clip);
  changed_.notify_all();
}

std::optional<ALuint> ClipBuffers::request(const AudioClip& clip) {
  const std::scoped_lock lock(mutex_);
  if (const auto found = buffers_.find(&clip); found != buffers_.end()) return found->second;
  // A clip wanted now jumps the queue, ahead of those only preloaded.
  std::erase(waiting_, &clip);
  waiting_.push_front(&clip);
  changed_.notify_all();
  return std::nullopt;
}

void ClipBuffers::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return waiting_.empty(); });
}

std::vector<std::string> ClipBuffers::takeErrors() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(errors_, {});
}

void ClipBuffers::work(const std::stop_token& stop) {
  std::unique_lock lock(mutex_);
  while (changed_.wait(lock, stop, [this] { return !waiting_.empty(); }) && !stop.stop_requested()) {
    const AudioClip* clip = waiting_.front();
    // Loading runs unlocked, so that callers can go on queueing. The clip stays in the queue
    // meanwhile, which keeps waitUntilIdle waiting for it.
    lock.unlock();
    ALuint buffer = AL_NONE;
    std::string error;
    try {
      buffer = upload(clip->load());
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    lock.lock();
    if (!error.empty()) errors_.push_back(std::move(error));
    // A failed clip is stored too, as AL_NONE, so it is not loaded again.
    buffers_[clip] = buffer;
    // Removed by value, because a request may have put another clip in front during the loading,
    // and preloading may have queued this one twice.
    std::erase(waiting_, clip);
    changed_.notify_all();
  }
}

}  // namespace tussle
