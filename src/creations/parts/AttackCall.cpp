/*
 * Sounds a cry only once both the part's own pause and the pause its kind shares have run out.
 */
#include "creations/parts/AttackCall.h"

#include "engine/core/Clock.h"
#include "shell/audio/AudioManager.h"
#include "units/framework/core/RandomRange.h"

namespace tussle {
namespace {

// Seconds.
constexpr RandomRange kOwnPause{3, 4};
constexpr RandomRange kTurn{1, 1.6f};

constexpr float kSpatialBlend = 0.8f;

}  // namespace

void AttackCall::call(const Vec3& at) {
  // A refused call leaves both times as they were, so callers may ask every step.
  if (now() <= next_ || now() <= turns_->next) return;
  next_ = now() + kOwnPause.draw();
  turns_->next = now() + kTurn.draw();
  if (const AudioClip* clip = sound_.pick()) AudioManager::addAudioJob({clip, at, volume_, kSpatialBlend});
}

}  // namespace tussle
