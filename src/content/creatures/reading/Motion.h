#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/creatures/Leg.h"
#include "content/text/ContentError.h"
#include "engine/animation/Clip.h"

// A creature's clips as their author wrote them: in the pose that is wanted, and in shares of the clip's length.
namespace tussle {

struct Posture {
  /// By bone: Euler angles from the bind pose, relative to the parent, in the model's axes.
  std::map<int, Vec3> angles;
  /// By leg, with offsets in hip heights. A leg that is not here is posed by its angles.
  std::map<int, FootPlace> feet;

  /// What `over` names replaces what is here.
  void overlay(const Posture& over);
};

/// A swing that is added to a bone's angles.
struct Wave {
  int bone = 0;
  Vec3 amplitude{0};
  float phase = 0;
  float cycles = 1;
};

/// Switches, scales or moves a bone without a body, or a part.
struct PartTrack {
  Channel channel;
  /// A switch is 0 or 1 and a scale a factor, in x; a move is in the model's axes.
  std::vector<Key<Vec3>> keys;
};

struct Motion {
  SourceLine where;
  std::string name;
  /// Seconds at speed 1; a gait has its own.
  float length = 1;
  bool loops = false;
  std::string exit;
  float exitFade = 0;
  /// The gait that moves the animator's legs, or empty, and the phases at which the left and the right foot land.
  std::string gait;
  Vec2 footPhases{0, 0.5f};
  /// The clip that this one is the mirror image of, or empty.
  std::string mirrors;
  /// What holds wherever a key is silent.
  Posture base;
  std::vector<Key<Posture>> keys;
  std::vector<Wave> waves;
  std::vector<PartTrack> tracks;
};

struct AnimatorMotions {
  SourceLine where;
  std::string name;
  std::vector<int> bones;
  /// The first is where it starts.
  std::vector<Motion> motions;
};

struct NamedLeg {
  std::string name;
  bool isLeft = false;
  Leg leg;
  /// The share of a gait's cycle by which it lands after the clip's phase for its side.
  float lag = 0;
};

struct Repertoire {
  std::vector<NamedLeg> legs;
  std::map<std::string, GaitShape> gaits;
  std::vector<AnimatorMotions> animators;
  /// By bone: the angles of the pose called "dead".
  std::map<int, Vec3> deadAngles;
};

}  // namespace tussle
