/*
 * Sets joint drives by group from the creature's table, for the whole body, for a profile's groups
 * or for chosen joints. Each change ends in `set`, which passes over missing joints and holds lame
 * ones at the dead drive. A member also remembers a stiffened drive, which outlasts a fall,
 * whereas a drive from `apply` is not remembered and gives way to the next restore. Death clears a
 * flag that the restoring and profile operations check first.
 */
#include "units/framework/body/JointStrengthControl.h"

#include <algorithm>

#include "engine/physics/Joint.h"

namespace tussle {
namespace {

bool isAmong(const Ref<ConfigurableJoint>& joint, std::span<const Ref<ConfigurableJoint>> joints) {
  return std::ranges::find(joints, joint) != joints.end();
}

}  // namespace

void JointStrengthControl::addJoint(ConfigurableJoint& joint, JointGroup group) {
  members_.push_back({joint, group});
}

void JointStrengthControl::breakAllLimbs() {
  isAlive_ = false;
  // `setAll` does not look at the flag, so the dead drive still reaches the joints after it is
  // cleared.
  setAll(drives_[JointGroup::Dead]);
}

void JointStrengthControl::breakLimbsTemporarily() {
  setAll(drives_[JointGroup::TempBreak]);
}

void JointStrengthControl::restoreLimbsStrength() {
  if (!isAlive_) return;
  // The remembered stiff drive comes before the group's normal row, so getting up does not end a
  // move that is still going on.
  for (const Member& member : members_) {
    set(member, member.stiffened.value_or(drives_[member.group]));
  }
}

void JointStrengthControl::restoreLimbsStrengthPartial() {
  const std::optional<JointDrive> partial = drives_.find(JointGroup::Partial);
  if (isAlive_ && partial) setAll(*partial);
}

void JointStrengthControl::apply(const DriveProfile& profile) {
  for (const DriveProfile::Row& row : profile.rows) setGroupStrength(row.group, row.drive);
}

void JointStrengthControl::restore(const DriveProfile& profile) {
  // Only the groups of the rows count here; the drives come from the normal table.
  for (const DriveProfile::Row& row : profile.rows) restoreGroup(row.group);
}

void JointStrengthControl::stiffen(const DriveProfile& profile) {
  for (const DriveProfile::Row& row : profile.rows) stiffenGroup(row.group, row.drive);
}

void JointStrengthControl::apply(const DriveProfile& profile, std::span<const Ref<ConfigurableJoint>> joints) {
  if (!isAlive_) return;
  for (const Member& member : members_) {
    const auto row = std::ranges::find(profile.rows, member.group, &DriveProfile::Row::group);
    // Both must match: a listed joint whose group has no row in the profile keeps its present
    // drive.
    if (row != profile.rows.end() && isAmong(member.joint, joints)) set(member, row->drive);
  }
}

void JointStrengthControl::restore(std::span<const Ref<ConfigurableJoint>> joints) {
  if (!isAlive_) return;
  for (Member& member : members_) {
    if (!isAmong(member.joint, joints)) continue;
    member.stiffened.reset();
    set(member, drives_[member.group]);
  }
}

void JointStrengthControl::setGroupStrength(JointGroup group, const JointDrive& drive) {
  if (!isAlive_) return;
  for (const Member& member : members_) {
    if (member.group == group) set(member, drive);
  }
}

void JointStrengthControl::restoreGroup(JointGroup group) {
  for (Member& member : members_) {
    // The mark must go, or the next `restoreLimbsStrength` would bring the stiff drive back.
    if (member.group == group) member.stiffened.reset();
  }
  setGroupStrength(group, drives_[group]);
}

void JointStrengthControl::stiffenGroup(JointGroup group, const JointDrive& drive) {
  for (Member& member : members_) {
    // The first stiffening wins: if two moves stiffen one neck group, the second changes nothing
    // until the group is restored.
    if (!isAlive_ || member.group != group || member.stiffened || !member.joint) continue;
    member.stiffened = drive;
    set(member, drive);
  }
}

void JointStrengthControl::lame(const ConfigurableJoint& joint) {
  for (Member& member : members_) {
    if (member.joint.get() != &joint) continue;
    member.isLame = true;
    set(member, drives_[JointGroup::Dead]);
  }
}

void JointStrengthControl::setAll(const JointDrive& drive) {
  for (const Member& member : members_) set(member, drive);
}

void JointStrengthControl::set(const Member& member, const JointDrive& drive) const {
  // The lame drive is chosen here, at the one place where drives are handed out, so no caller can
  // revive a lame joint by accident.
  if (member.joint) member.joint->setDrive(member.isLame ? drives_[JointGroup::Dead] : drive);
}

}  // namespace tussle
