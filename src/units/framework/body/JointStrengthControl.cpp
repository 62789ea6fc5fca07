#include "units/framework/body/JointStrengthControl.h"

#include "engine/physics/Joint.h"

namespace tussle {

JointDrive JointDrives::normal(JointGroup group) const {
  switch (group) {
    case JointGroup::Arms: return armsNormalStrength;
    case JointGroup::Legs: return legsNormalStrength;
    case JointGroup::Feet: return feetNormalStrength;
    case JointGroup::Spine: return spineNormalStrength;
    case JointGroup::Tail: return tailNormalStrength;
    case JointGroup::Head: return headNeckNormalStrength;
    case JointGroup::Wings: return wingsNormalStrength;
    case JointGroup::Jaw: return jawNormalStrength;
    case JointGroup::Neck: return neckNormalStrength;
    case JointGroup::RightArm: return rightArmNormalStrength;
    case JointGroup::None: break;
  }
  return {};
}

void JointStrengthControl::addJoint(ConfigurableJoint& joint, JointGroup group) {
  members_.push_back({joint, group});
}

void JointStrengthControl::breakAllLimbs() {
  isAlive_ = false;
  setAll(drives_.deadStrength);
}

void JointStrengthControl::breakLimbsTemporarily() {
  setAll(drives_.tempBreakStrength);
}

void JointStrengthControl::restoreLimbsStrength() {
  if (!isAlive_) return;
  for (const Member& member : members_) {
    if (member.joint) member.joint->setDrive(member.stiffened.value_or(drives_.normal(member.group)));
  }
}

void JointStrengthControl::restoreLimbsStrengthPartial() {
  if (isAlive_ && drives_.partialStrength) setAll(*drives_.partialStrength);
}

void JointStrengthControl::setGroupStrength(JointGroup group, const JointDrive& drive) {
  if (!isAlive_) return;
  for (const Member& member : members_) {
    if (member.group == group && member.joint) member.joint->setDrive(drive);
  }
}

void JointStrengthControl::restoreGroup(JointGroup group) {
  for (Member& member : members_) {
    if (member.group == group) member.stiffened.reset();
  }
  setGroupStrength(group, drives_.normal(group));
}

void JointStrengthControl::stiffenGroup(JointGroup group, const JointDrive& drive) {
  for (Member& member : members_) {
    if (!isAlive_ || member.group != group || member.stiffened || !member.joint) continue;
    member.stiffened = drive;
    member.joint->setDrive(drive);
  }
}

void JointStrengthControl::setAll(const JointDrive& drive) {
  for (const Member& member : members_) {
    if (member.joint) member.joint->setDrive(drive);
  }
}

}  // namespace tussle
