#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/physics/JointTypes.h"

namespace tussle {

/// The joints that change their strength together. After them come the rows of the drive table that no joint names:
/// the states of the whole body, in which every grouped joint has the same drive.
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
  Hands,
  Partial,
  TempBreak,
  Dead
};

/// The drives that one of a fight's moves puts on some groups for as long as it lasts, a row by group; taking them
/// off gives those groups their normal rows again. A unit asks for its profiles by name.
struct DriveProfile {
  struct Row {
    JointGroup group = JointGroup::None;
    JointDrive drive;

    bool operator==(const Row&) const = default;
  };

  std::vector<Row> rows;

  bool operator==(const DriveProfile&) const = default;
};

/// A creature's drive table, a row by group. A joint group's row is its normal drive; `Partial` is for getting up,
/// `TempBreak` for lying thrown or tipped over, and `Dead` for a corpse. Beside them stand the fight's profiles.
struct JointDrives {
  std::map<JointGroup, JointDrive> rows;
  std::map<std::string, DriveProfile, std::less<>> profiles;

  std::optional<JointDrive> find(JointGroup group) const {
    const auto row = rows.find(group);
    return row == rows.end() ? std::nullopt : std::optional(row->second);
  }
  /// A group without a row is not driven.
  JointDrive operator[](JointGroup group) const { return find(group).value_or(JointDrive{}); }

  /// Null for a name that the creature has no profile of.
  const DriveProfile* findProfile(std::string_view name) const {
    const auto profile = profiles.find(name);
    return profile == profiles.end() ? nullptr : &profile->second;
  }
};

}  // namespace tussle
