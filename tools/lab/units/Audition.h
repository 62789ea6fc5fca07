#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "units/framework/body/AttachedWeaponInfo.h"

namespace tussle::lab {

struct Casting {
  int index = 0;
  float scale = 1;
  int seed = 1;
  /// Attached in this order, as a saved custom unit's are.
  std::vector<AttachedWeaponInfo> parts;
};

struct Trial {
  std::string name;
  /// Empty when the unit's own rules exclude the trial; `reason` then says which.
  std::optional<bool> passed;
  std::string reason;
  std::map<std::string, float> figures;
};

struct Audition {
  std::vector<Trial> trials;
  int faults = 0;

  /// No trial failed, and nothing logged a fault.
  bool passed() const;
  std::string toJson() const;
};

/// Has one unit stand, walk, run, get up, kill the dummy and die, each in an arena of its own; a flyer also
/// takes off, cruises and swoops.
/// `only` names the one trial to hold; empty holds them all.
Audition audition(const Casting& casting, const std::string& only = {});

}  // namespace tussle::lab
