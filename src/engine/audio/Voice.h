#pragma once

#include <AL/al.h>

#include <chrono>
#include <optional>

#include "engine/audio/Playback.h"

namespace tussle {

class AudioClip;
class ClipBuffers;

/// One playing of a clip, on an OpenAL source that it holds from when the clip has loaded. Private to `AudioDevice`.
class Voice {
public:
  Voice(const AudioClip& clip, const Playback& initial, float fromTime)
      : playback(initial), clip_(clip), fromTime_(fromTime) {}
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  Playback playback;

  void stop();
  /// Answers false once it has nothing more to play.
  bool update(ClipBuffers& buffers, const Pose& listener);

private:
  bool begin(ALuint buffer, const Pose& listener);
  void apply(const Pose& listener) const;

  const AudioClip& clip_;
  float fromTime_;
  ALuint source_ = AL_NONE;
  std::optional<std::chrono::steady_clock::time_point> silentAt_;
};

}  // namespace tussle
