/*
 * Looks up the pieces of a built creature by name. The definition turns a name into an index, and
 * the vectors filled by the builder hold the piece at that index. Lookups come in pairs: the find
 * functions give null, and the others throw through lacks, which names the creature and the
 * missing piece. Clips and drive profiles are also written to mutable lists as they are asked for,
 * so that a check can compare them with the content.
 */
#include "units/framework/kit/Rig.h"

#include <fmt/format.h>

#include "content/creatures/CreatureDefinition.h"
#include "content/text/ContentError.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "units/framework/behaviour/UnitTraits.h"

namespace tussle {

RigidBody& Rig::mainBody() const {
  return bone(creature_.mainBody).get<RigidBody>();
}

// Bones are searched first, so a part with the same name as a bone cannot be reached this way. No
// return follows lacks, since it always throws.
Object& Rig::object(std::string_view name) const {
  if (const auto index = creature_.findBone(name)) return bone(*index);
  if (const auto index = creature_.findPart(name)) return part(*index);
  lacks("bone or part", name);
}

RigidBody& Rig::body(std::string_view name) const {
  RigidBody* found = findBody(name);
  if (!found) lacks("body", name);
  return *found;
}

ConfigurableJoint& Rig::joint(std::string_view name) const {
  return body(name).object().get<ConfigurableJoint>();
}

Object& Rig::reference(std::string_view name) const {
  const auto index = creature_.findBone(name);
  // The main body and bones without a body have an empty slot here, so their names throw although
  // the bones exist.
  if (!index || !references_[*index]) lacks("jointed body", name);
  return *references_[*index];
}

Animator& Rig::animator(std::string_view name) const {
  Animator* found = findAnimator(name);
  if (!found) lacks("animator", name);
  return *found;
}

Object* Rig::findObject(std::string_view name) const {
  if (const auto index = creature_.findBone(name)) return bones_[*index].get();
  if (const auto index = creature_.findPart(name)) return parts_[*index].get();
  return nullptr;
}

RigidBody* Rig::findBody(std::string_view name) const {
  const auto index = creature_.findBone(name);
  return index && bones_[*index] ? bone(*index).find<RigidBody>() : nullptr;
}

Animator* Rig::findAnimator(std::string_view name) const {
  // Relies on animators_ having the order of the definition's list. Counting the built ones keeps
  // the search in range while the builder is still adding them.
  for (std::size_t i = 0; i < animators_.size(); ++i) {
    if (creature_.animators[i].name == name) return animators_[i].get();
  }
  return nullptr;
}

std::vector<Animator*> Rig::animators() const {
  std::vector<Animator*> all;
  for (const Ref<Animator>& one : animators_) {
    // Empty references are dropped, so a position in the result need not match the definition.
    if (one) all.push_back(one.get());
  }
  return all;
}

std::vector<RigidBody*> Rig::numberedBodies() const {
  std::vector<RigidBody*> bodies;
  // A number without a body keeps its slot as null. Dropping it would shift the later ones: with
  // number 2 unused, body 3 must still be at index 2.
  for (const auto& index : creature_.bodyNumbers) bodies.push_back(index ? bone(*index).find<RigidBody>() : nullptr);
  return bodies;
}

void Rig::requireStates(std::string_view animatorName, std::span<const std::string_view> states) const {
  for (const std::string_view state : states) {
    // Throws for the first missing state; those before it are already recorded. A state declared
    // twice is listed twice.
    if (!animator(animatorName).hasState(state)) lacks(fmt::format("{} clip", animatorName), state);
    playedStates_.push_back({std::string(animatorName), std::string(state)});
  }
}

void Rig::requireStance(const Stance& stance) const {
  // An empty name means that the stance leaves those limbs without a clip, so a creature without
  // arms needs no arms animator.
  if (!stance.legs.empty()) requireStates("legs", {stance.legs});
  if (!stance.arms.empty()) requireStates("arms", {stance.arms});
}

const DriveProfile& Rig::driveProfile(std::string_view name) const {
  const DriveProfile* profile = findDriveProfile(name);
  if (!profile) lacks("drive profile", name);
  return *profile;
}

const DriveProfile* Rig::findDriveProfile(std::string_view name) const {
  // Noted before the search, so names that turn out to be missing are listed too. driveProfile
  // comes through here and needs no note of its own.
  askedProfiles_.emplace_back(name);
  return creature_.drives.findProfile(name);
}

void Rig::lacks(std::string_view kind, std::string_view name) const {
  throw ContentError({creature_.name}, fmt::format("this creature has no {} '{}'", kind, name));
}

}  // namespace tussle
