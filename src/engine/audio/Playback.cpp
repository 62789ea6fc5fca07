#include "engine/audio/Playback.h"

#include <algorithm>

namespace tussle {
namespace {

/// Within this many metres a sound drifts to the middle, so that one at the camera does not jump from ear to ear.
constexpr float kFullPanDistance = 3;

}  // namespace

Heard hear(const Playback& playback, const Pose& listener) {
  const Vec3 offset = listener.inverse() * playback.position;
  if (!isFinite(offset)) return {.gain = 0};
  const float away = length(offset);
  const float falloff = kFullVolumeDistance / std::max(away, kFullVolumeDistance);
  return {.gain = playback.volume * mixClamped(1.f, falloff, playback.spatialBlend),
          .pan = clamp01(playback.spatialBlend) * offset.x / std::max(away, kFullPanDistance)};
}

}  // namespace tussle
