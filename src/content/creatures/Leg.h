#pragma once

#include <optional>
#include <span>
#include <vector>

#include "content/creatures/BodyShape.h"
#include "content/models/Skeleton.h"

namespace tussle {

/// Where a foot is, measured from where it stands in the bind pose.
struct FootPlace {
  /// Metres, in the axes of the body that the leg hangs from.
  Vec3 offset{0};
  /// Degrees. Positive lifts the heel and turns about the toes; negative the other way round.
  float pitch = 0;
};

/// A chain of bones that inverse kinematics poses: thigh and shin, then perhaps a foot, or a long ankle and toes.
class Leg {
public:
  enum class Knee {
    /// About x, the way it is bent in the model.
    AsModelled,
    Forward,
    Backward,
    /// In the plane in which the model bends it: for legs that stand out to the side.
    Sprawling,
  };

  /// Two to four bones, each the child of the one before. A leg of two ends on the ground under its knee.
  /// `foot` is the last bone's body in the model's space; without one the foot turns about its joint.
  Leg(const Skeleton& skeleton, std::vector<int> bones, Knee knee, const std::optional<BodyShape>& foot);

  const std::vector<int>& bones() const { return bones_; }
  float hipHeight() const { return hip_.y; }

  /// Writes each bone's turn from its bind pose, relative to its parent, into `turns`, which is indexed by bone.
  /// A place out of reach stretches the leg towards it.
  void reach(const FootPlace& place, std::span<Quat> turns) const;
  /// Whether it can reach the place with its knee still a little bent.
  bool canReach(const FootPlace& place) const;

private:
  /// How far the long ankle, where there is one, is turned from its bind pose.
  Quat ankleTurn(const FootPlace& place) const;
  Vec3 hipToAnkle(const FootPlace& place) const;
  Quat kneeTurn(float span) const;

  std::vector<int> bones_;
  // In the bind pose: the hip's place, then from joint to joint.
  Vec3 hip_;
  Vec3 thigh_;
  Vec3 shin_;
  Vec3 ankle_{0};
  /// From the last joint to the two ends of the sole.
  Vec3 toe_{0};
  Vec3 heel_{0};
  /// The knee bends further by a positive turn about it.
  Vec3 hinge_;
};

/// A way of walking, as it looks in the game. Heights and shifts are shares of the hip's height.
struct GaitShape {
  /// m/s; negative goes backwards. A foot on the ground moves at just this speed, which is what propels the body.
  float speed = 1;
  /// Seconds from a foot's landing to its next.
  float cycle = 1;
  /// The animator speed at which the unit plays it.
  float rate = 1;
  /// The share of the cycle that a foot is on the ground.
  float stance = 0.6f;
  float lift = 0.1f;
  /// The share of the swing, at each end, in which the foot keeps pace with the ground just above it. A hip that sags
  /// would else scuff it along.
  float poise = 0;
  /// From 0 to 1: how much of the lift comes early in the swing, as when a runner kicks up his heels.
  float kick = 0;
  /// Beyond what the stride itself needs.
  float crouch = 0;
  /// How far the hip rises and falls twice a cycle; positive is highest over the standing foot.
  float bob = 0;
  /// Of the whole stride: outwards and forwards.
  float spread = 0;
  float shift = 0;
  /// Degrees by which the heel lifts as the foot leaves the ground.
  float curl = 20;

  /// Metres by which the hip must sink for this leg to span the stride.
  float sinkFor(const Leg& leg) const;
  /// At `phase`, in 0..1 from the foot's landing, for a right leg whose hip has sunk by `sink` metres.
  FootPlace footAt(float phase, float hipHeight, float sink) const;
};

}  // namespace tussle
