#pragma once

#include <vector>

#include "content/creatures/reading/Motion.h"

namespace tussle {

/// Works out the pose that a clip wants at any moment: keys, then waves, then the feet.
class MotionSampler {
public:
  MotionSampler(const Skeleton& skeleton, const Repertoire& repertoire, const AnimatorMotions& animator,
                const Motion& motion);

  /// The clip that supplies the timing and the tracks: the one given, or the one that it mirrors.
  const Motion& source() const { return *source_; }
  /// Seconds at speed 1.
  float length() const { return gait_ ? gait_->cycle * gait_->rate : source_->length; }
  /// By bone: its turn from the bind pose, relative to its parent, after the share `t` of the clip.
  std::vector<Quat> turnsAt(float t) const;

private:
  Posture postureAt(float t) const;
  void placeFeet(const Posture& posture, float t, std::vector<Quat>& turns) const;

  const Skeleton& skeleton_;
  const Repertoire& repertoire_;
  const Motion* source_;
  bool isMirrored_;
  /// Each with the base under it, and from 0 to 1.
  std::vector<Key<Posture>> keys_;
  const GaitShape* gait_ = nullptr;
  /// Metres; the same for all legs, so that a body on four stays level.
  float sink_ = 0;
};

}  // namespace tussle
