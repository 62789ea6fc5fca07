#pragma once

#include "engine/core/Math.h"

namespace tussle {

/// How a clip is played.
struct Playback {
  Vec3 position{0};
  float volume = 1;
  float pitch = 1;
  /// 0 is flat; 1 is placed in the world, fainter with distance and louder in the nearer ear.
  float spatialBlend = 0;
  bool loop = false;
};

/// What reaches the listener.
struct Heard {
  float gain = 1;
  float pan = 0;  ///< -1 left to 1 right.
};

/// Sounds nearer than this, in metres, are at full volume. It is long because battles are watched from afar.
inline constexpr float kFullVolumeDistance = 18;

Heard hear(const Playback& playback, const Pose& listener);

}  // namespace tussle
