#pragma once

#include <map>
#include <string>

#include "content/creatures/CreatureDefinition.h"
#include "content/creatures/reading/BoneNames.h"
#include "content/creatures/reading/Motion.h"

namespace tussle {

/// Reads the lines of a creature that describe its legs, gaits, animators and clips.
class MotionReader {
public:
  /// The creature has its bodies already.
  MotionReader(const BoneNames& names, const CreatureDefinition& creature) : names_(names), creature_(creature) {}

  void readLeg(Statement& statement);
  /// A later line of the same name changes only what it names.
  void readGait(Statement& statement);
  void readAnimator(Statement& statement);
  void readPose(Statement& statement);
  /// Replaces a clip of the same name.
  void readClip(Statement& statement);

  // These belong to the clip above them.
  void readKey(Statement& statement);
  void readWave(Statement& statement);
  void readSwitch(Statement& statement);
  void readScale(Statement& statement);
  void readMove(Statement& statement);

  const Repertoire& repertoire() const { return repertoire_; }

private:
  Posture readPosture(Statement& statement) const;
  bool readFeet(const std::string& name, const Value& value, Posture& posture) const;
  void readTrack(Statement& statement, Channel::Property property, Vec3 (*readValue)(const Value&));
  const Posture& poseNamed(const std::string& name, const Statement& where) const;
  Motion& openClip(const Statement& where);
  void requireAnimated(int bone, const Statement& where) const;

  const BoneNames& names_;
  const CreatureDefinition& creature_;
  Repertoire repertoire_;
  std::map<std::string, Posture> poses_;
  /// The clip being read, and its animator; none after a line that adds an animator.
  AnimatorMotions* animator_ = nullptr;
  Motion* clip_ = nullptr;
};

}  // namespace tussle
