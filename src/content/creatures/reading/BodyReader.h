#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/creatures/CreatureDefinition.h"
#include "content/creatures/reading/BoneNames.h"

namespace tussle {

/// Reads the `body`, `mass`, `numbers` and `drive` lines of a creature. A later `body` line changes only what it names,
/// and a later `drive` line replaces the rows that it names, of the table or of a profile.
class BodyReader {
public:
  explicit BodyReader(const BoneNames& names) : names_(names) {}

  void readBody(Statement& statement);
  void readMass(Statement& statement);
  void readNumbers(Statement& statement);
  void readDrive(Statement& statement);

  /// Adds the bones in their bind pose, with their bodies, the hit zones and strikers that those ask for, and the drive
  /// table.
  void finish(CreatureDefinition& creature) const;

private:
  enum class Fit { Ball, Capsule, Box, Sole };

  struct Draft {
    SourceLine where;
    BodyDefinition body{.friction = 0.6f, .angularDrag = 0.05f, .copyRule = CopyRule{}};
    /// In the model's space; fitted to the model when there is none.
    std::optional<BodyShape> shape;
    Fit fit = Fit::Capsule;
    float girth = 1;
    /// Of the mass that the bodies without one of their own divide among them.
    float share = 1;
    std::optional<Quat> axes;
    float resistance = 1;
    float damage = 0;
  };

  void readForm(Statement& statement, const BoneNames::Match& match, Draft& draft) const;
  static void readJoint(Statement& statement, BodyDefinition& body);
  BodyShape shapeOf(int bone, const Draft& draft) const;
  float massOf(const Draft& draft) const;
  std::optional<int> bodyAbove(int bone) const;
  void addBody(CreatureDefinition& creature, int bone, const Draft& draft) const;
  void numberBodies(CreatureDefinition& creature) const;
  void readProfileRows(const Value& value, const Statement& statement, JointDrive drive);
  /// Every group of a profile needs joints, and a normal row to give them back.
  void checkProfiles(const CreatureDefinition& creature) const;

  const BoneNames& names_;
  /// By bone.
  std::map<int, Draft> drafts_;
  float totalMass_ = 0;
  std::vector<std::string> numbered_;
  bool numbersArePacked_ = false;
  SourceLine numbersLine_;
  JointDrives drives_;
  /// The line of each profile's row, by profile and group.
  std::map<std::pair<std::string, JointGroup>, SourceLine> profileLines_;
};

}  // namespace tussle
