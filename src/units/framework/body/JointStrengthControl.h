#pragma once

#include <optional>
#include <span>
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

  /// A profile of the creature's drive table on its groups for a move, and their normal rows back. Both also act on a
  /// unit that lies limp, but not on a dead one.
  void apply(const DriveProfile& profile);
  void restore(const DriveProfile& profile);
  /// For a move that outlasts a fall: getting up gives the profile's groups its drives again, until they are restored.
  /// A group that is stiffened already is left as it is.
  void stiffen(const DriveProfile& profile);
  /// Its normal row back on a group, also one that a profile stiffened.
  void restoreGroup(JointGroup group);
  /// The same on these joints alone, for one of several heads whose necks share their groups.
  void apply(const DriveProfile& profile, std::span<const Ref<ConfigurableJoint>> joints);
  void restore(std::span<const Ref<ConfigurableJoint>> joints);
  /// For good: the joint keeps the `Dead` row through every restore and profile, while the rest of the body lives on.
  void lame(const ConfigurableJoint& joint);

private:
  struct Member {
    Ref<ConfigurableJoint> joint;
    JointGroup group;
    std::optional<JointDrive> stiffened;
    bool isLame = false;
  };

  void awake() override { restoreLimbsStrength(); }
  void setAll(const JointDrive& drive);
  /// A lame joint takes the dead drive instead.
  void set(const Member& member, const JointDrive& drive) const;
  void setGroupStrength(JointGroup group, const JointDrive& drive);
  void stiffenGroup(JointGroup group, const JointDrive& drive);

  JointDrives drives_;
  std::vector<Member> members_;
  bool isAlive_ = true;
};

}  // namespace tussle
