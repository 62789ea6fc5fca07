#pragma once

#include <optional>
#include <vector>

#include "content/creatures/JointGroup.h"
#include "engine/physics/JointTypes.h"
#include "engine/scene/Component.h"
#include "units/framework/body/IJointStrengthControl.h"

namespace tussle {

class ConfigurableJoint;

/// The strength of every body plan's grouped joints, by the creature's drive table. It wakes with the normal drives;
/// without a `Partial` row, getting up leaves the joints as they are.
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
