#pragma once

#include <optional>
#include <vector>

#include "content/creatures/JointGroup.h"
#include "engine/physics/JointTypes.h"
#include "engine/scene/Component.h"
#include "units/framework/body/IJointStrengthControl.h"

namespace tussle {

class ConfigurableJoint;

/// A unit type's drives, each {spring, damper}. A body plan's file says which joints form each group.
struct JointDrives {
  JointDrive armsNormalStrength;
  JointDrive legsNormalStrength;
  JointDrive feetNormalStrength;
  JointDrive spineNormalStrength;
  JointDrive tailNormalStrength;
  JointDrive headNeckNormalStrength;
  JointDrive wingsNormalStrength;
  JointDrive jawNormalStrength;
  /// For a neck that is not grouped with the head.
  JointDrive neckNormalStrength;
  /// For a right arm that is not as strong as the left.
  JointDrive rightArmNormalStrength;
  /// While getting up. Without one the joints stay as they are.
  std::optional<JointDrive> partialStrength;
  /// While thrown or tipped over.
  JointDrive tempBreakStrength;
  JointDrive deadStrength;

  JointDrive normal(JointGroup group) const;
};

/// The strength of every body plan's grouped joints. It wakes with the normal drives.
class JointStrengthControl final : public Component, public IJointStrengthControl {
public:
  explicit JointStrengthControl(const JointDrives& drives) : drives_(drives) {}

  void addJoint(ConfigurableJoint& joint, JointGroup group);

  void breakAllLimbs() override;
  void breakLimbsTemporarily() override;
  void restoreLimbsStrength() override;
  void restoreLimbsStrengthPartial() override;

  /// For an attack, and back. Both also act on a unit that lies limp, but not on a dead one.
  void setGroupStrength(JointGroup group, const JointDrive& drive);
  void restoreGroup(JointGroup group);
  /// For an attack that outlasts a fall: getting up gives the group this drive again, until `restoreGroup`.
  /// A group that is stiffened already is left as it is.
  void stiffenGroup(JointGroup group, const JointDrive& drive);

private:
  struct Member {
    Ref<ConfigurableJoint> joint;
    JointGroup group;
    std::optional<JointDrive> stiffened;
  };

  void awake() override { restoreLimbsStrength(); }
  void setAll(const JointDrive& drive);

  JointDrives drives_;
  std::vector<Member> members_;
  bool isAlive_ = true;
};

}  // namespace tussle
