/*
 * Drives joints from an animated skeleton: each physics step a pair's rule turns the bone's local
 * rotation into the joint's target. When the component is destroyed, each remaining joint gets its
 * resting target and limits instead.
 */
#include "units/framework/body/PoseCopier.h"

#include "engine/physics/Joint.h"
#include "engine/scene/Object.h"

namespace tussle {
namespace {

/// The limits always hold the joint's present turn, so they never move it: they only stop it.
void layToRest(ConfigurableJoint& joint, const Repose& repose) {
  constexpr float kHalfTurn = 180;
  if (repose.turn) joint.setTargetRotation(PoseCopier::getRotation(*repose.turn));
  if (!repose.give) return;
  const Vec3 present = anglesAboutAxes(joint.turn());
  const Vec3 sought = anglesAboutAxes(repose.turn.value_or(Quat()));
  // Clamping against the present angle widens the range to hold it: with 30 sought, a give of 10
  // and 50 at present, the limits are 20 and 50, not 20 and 40.
  const Vec3 low = glm::clamp(sought - *repose.give, Vec3(-kHalfTurn), present);
  const Vec3 high = glm::clamp(sought + *repose.give, present, Vec3(kHalfTurn));
  joint.setAngularLimits({low.x, high.x}, {low.y, high.y}, {low.z, high.z});
}

}  // namespace

void PoseCopier::addPair(Object& reference, ConfigurableJoint& joint, const CopyRule& rule, const Repose& repose) {
  pairs_.push_back({reference, joint, rule, repose});
}

void PoseCopier::fixedUpdateApart() {
  for (const Pair& pair : pairs_) {
    if (pair.joint) pair.joint->setTargetRotation(pair.rule.target(pair.reference->localRotation()));
  }
}

void PoseCopier::onDestroy() {
  for (const Pair& pair : pairs_) {
    if (pair.joint) layToRest(*pair.joint, pair.repose);
  }
}

}  // namespace tussle
