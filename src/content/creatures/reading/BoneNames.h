#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/models/Skeleton.h"
#include "content/text/Statement.h"

namespace tussle {

/// A side's letter goes before any closing digits: "foot2" and 'L' give "footL2".
std::string sidedName(std::string_view stem, char side);
/// "tail1..3,jaw" gives tail1, tail2, tail3 and jaw.
std::vector<std::string> expandNames(const Value& list);
/// The same for all the words left on a line.
std::vector<std::string> remainingNames(Statement& statement);

/// Finds a model's bones by what a creature's file calls them. A stem stands for both sides: "tibia" is tibiaL and
/// tibiaR. What is said of a stem describes the right side, and is mirrored for the left.
class BoneNames {
public:
  struct Match {
    int bone = 0;
    /// 'L' or 'R' when a stem was given, else 0.
    char side = 0;

    bool isMirrored() const { return side == 'L'; }
  };

  explicit BoneNames(const Skeleton& skeleton) : skeleton_(skeleton) {}

  const Skeleton& skeleton() const { return skeleton_; }
  /// Takes a plan's body away. Its bone, should the model have one, rides its parent; else it matches nothing.
  void omit(const std::string& name);
  bool isOmitted(const std::string& name) const { return omitted_.contains(name); }

  /// Left before right. Fails `where` on a name that is neither known nor omitted.
  std::vector<Match> match(const std::string& name, const Statement& where) const;
  /// The same for each name of a list.
  std::vector<Match> matchList(const Value& list, const Statement& where) const;

private:
  const Skeleton& skeleton_;
  std::set<std::string> omitted_;
};

}  // namespace tussle
