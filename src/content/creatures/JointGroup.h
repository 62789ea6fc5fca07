#pragma once

#include <map>
#include <optional>

#include "engine/physics/JointTypes.h"

namespace tussle {

/// The joints that change their strength together. After them come the rows of the drive table that no joint names:
/// the states of the whole body, in which every grouped joint has the same drive, and that of a type's fight.
enum class JointGroup {
  None,
  Arms,
  Legs,
  Feet,
  Spine,
  Tail,
  Head,
  Wings,
  Jaw,
  Neck,
  RightArm,
  Partial,
  TempBreak,
  Dead,
  Attack
};

/// A creature's drive table, a row by group. A joint group's row is its normal drive; `Partial` is for getting up,
/// `TempBreak` for lying thrown or tipped over, and `Dead` for a corpse. `Attack` is what the joints that a fight
/// stiffens get, for the types that have one.
struct JointDrives {
  std::map<JointGroup, JointDrive> rows;

  std::optional<JointDrive> find(JointGroup group) const {
    const auto row = rows.find(group);
    return row == rows.end() ? std::nullopt : std::optional(row->second);
  }
  /// A group without a row is not driven.
  JointDrive operator[](JointGroup group) const { return find(group).value_or(JointDrive{}); }
};

}  // namespace tussle
