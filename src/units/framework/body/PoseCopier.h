#pragma once

#include <vector>

#include "content/creatures/CopyRule.h"
#include "content/creatures/JointTurn.h"
#include "engine/scene/Component.h"

namespace tussle {

class ConfigurableJoint;

/// The base of whatever hands a bone's rotation to a joint.
class AnimJointAngleCopy : public Component {
public:
  /// The target that makes a joint take a rotation: its inverse.
  static Quat getRotation(const Quat& rotation) { return {-rotation.w, rotation.x, rotation.y, rotation.z}; }
};

/// Every physics step, hands each joint the rotation of its bone in the animated reference skeleton as its target.
/// One class serves every body plan: the plan's file gives each joint's rule. Once it is destroyed the joints keep
/// their last targets, except as their `Repose` says: a corpse is so light that legs left standing would lift it
/// again.
class PoseCopier final : public AnimJointAngleCopy {
public:
  void addPair(Object& reference, ConfigurableJoint& joint, const CopyRule& rule = {}, const Repose& repose = {});

private:
  struct Pair {
    Ref<Object> reference;
    Ref<ConfigurableJoint> joint;
    CopyRule rule;
    Repose repose;
  };

  void fixedUpdateApart() override;
  void onDestroy() override;

  std::vector<Pair> pairs_;
};

}  // namespace tussle
