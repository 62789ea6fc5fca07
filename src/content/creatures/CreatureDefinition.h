#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/creatures/BodyShape.h"
#include "content/creatures/CopyRule.h"
#include "content/creatures/JointGroup.h"
#include "content/creatures/JointTurn.h"
#include "engine/animation/Clip.h"

// What a file of assets/creatures says, checked and ready to build from. Metres and kilograms, at scale 1.
namespace tussle {

struct BodyDefinition {
  /// In the body's own axes.
  BodyShape shape;
  float mass = 0;
  float friction = 0;
  float angularDrag = 0;
  /// kg m²; 0 where it follows from the parent's, or for the main body from the unit's torques.
  float inertia = 0;
  /// What it weighs in a corpse, once it has settled; none keeps its mass.
  std::optional<float> corpseMass;
  /// Past this many times its parent's own weight, what it is lent by a hold steadies the parent; none keeps the
  /// usual, looser ratio. A head or a limb that hangs by light links from a heavy chest asks for less.
  std::optional<float> steadiesParentBeyond;
  /// The bone whose body this one is jointed to; none for the main body.
  std::optional<int> jointedTo;
  JointGroup group = JointGroup::None;
  /// The drive that the joint keeps when no group sets one.
  float spring = 0;
  float damper = 0;
  /// None for a joint that the pose copier leaves alone.
  std::optional<CopyRule> copyRule;
  /// None for a joint that turns freely.
  std::optional<TurnLimits> limits;
  Repose repose;
};

struct BoneDefinition {
  std::string name;
  /// None for the root.
  std::optional<int> parent;
  /// In the model's space, with the creature standing as its animators' first states begin. Joints measure from here.
  Pose start;
  /// The same in the pose in which the model is sculpted. The rotation is how the bone's own axes lie there.
  Pose bind;
  /// A model of its own that sits here, or empty.
  std::string holds;
  /// Without one it rides its parent, and a clip turns it directly.
  std::optional<BodyDefinition> body;
};

struct HookDefinition {
  float breakForce = 0;
  float damagePerSecond = 0;
  /// Seconds: the shortest and the longest hold, and the pause after one.
  Vec2 holdTime{0};
  float pause = 0;
  bool canBiteEvenIfBitten = false;
  bool holdAfterDeath = false;
  bool ignoreTriggerExit = false;
  /// Of taking hold; empty for the usual bite.
  std::string sound;
};

/// A named object that rides a bone.
struct PartDefinition {
  enum class Kind { Marker, HitZone, Striker, Hook, Trigger, Solid };

  Kind kind = Kind::Marker;
  std::string name;
  int bone = 0;
  /// In the bone's axes. The object sits at its pose; a marker has no size.
  BodyShape shape;
  bool active = true;
  /// A hit zone's resistance, or a striker's damage multiplier.
  float factor = 1;
  HookDefinition hook;
  /// Of a trigger or a solid; none for the usual one.
  std::optional<int> layer;
  std::string tag;
};

struct AnimatorDefinition {
  std::string name;
  /// Their targets are bones and parts. The rotation of a body's bone is that of its reference bone.
  Clips clips;
};

struct CreatureDefinition {
  std::string name;
  std::string model;
  /// In the model's order, which has parents first.
  std::vector<BoneDefinition> bones;
  std::vector<PartDefinition> parts;
  std::vector<AnimatorDefinition> animators;
  JointDrives drives;
  /// The bone of the one body that is jointed to no other.
  int mainBody = 0;
  /// The bone of each body number from 1, which saved attachments refer to; none for a number left free.
  std::vector<std::optional<int>> bodyNumbers;
  /// The parts that enemies aim at.
  std::vector<std::string> aimPoints;
  /// No body has less than its parent's inertia divided by this.
  float inertiaFalloff = 0;
  /// Of the standing bodies: the top, and the farthest they reach to a side.
  float height = 0;
  float halfWidth = 0;
  /// How far above its main body it can strike.
  float reach = 0;
  /// Under assets/creatures, without the extension: its own file, and the plans and fragments that it takes in.
  std::vector<std::string> files;

  std::optional<int> findBone(std::string_view boneName) const;
  std::optional<int> findPart(std::string_view partName) const;
};

/// assets/creatures/NAME.txt, read on first use and kept. Throws ContentError.
const CreatureDefinition& creatureDefinition(std::string_view name);
/// Every creature; the body plans that they extend are not among them.
std::vector<std::string> creatureNames();
/// Every body plan, as "plans/theropod"; the fragments that plans include are not among them.
std::vector<std::string> planNames();

}  // namespace tussle
