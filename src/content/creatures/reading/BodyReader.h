#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "content/creatures/CreatureDefinition.h"
#include "content/creatures/reading/BoneNames.h"

namespace tussle {

/// Reads the `body`, `mass`, `numbers` and `drive` lines of a creature. A later `body` line changes only what it names,
/// and a later `drive` line replaces the row of its group.
class BodyReader {
public:
  explicit BodyReader(const BoneNames& names) : names_(names) {}

  void readBody(Statement& statement);
  void readMass(Statement& statement);
  void readNumbers(Statement& statement);
  static void readDrive(Statement& statement, JointDrives& drives);

  /// Adds the bones in their bind pose, with their bodies, and the hit zones and strikers that those ask for.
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

  const BoneNames& names_;
  /// By bone.
  std::map<int, Draft> drafts_;
  float totalMass_ = 0;
  std::vector<std::string> numbered_;
  bool numbersArePacked_ = false;
  SourceLine numbersLine_;
};

}  // namespace tussle
