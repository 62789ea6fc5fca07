/*
 * Turns part lines and aim lines into the creature's parts and aim points. readPart reads the
 * settings once and then makes a part for each matched bone, with a shape that is either spelled
 * out or borrowed from the bone's body, and kept relative to the bone. Bones and their bodies must
 * therefore be in the creature beforehand, and a part must be read before an aim line can name it.
 */
#include "content/creatures/reading/PartReader.h"

#include <fmt/format.h>

#include "content/creatures/reading/ShapeReader.h"
#include "engine/physics/Layers.h"

namespace tussle {
namespace {

using Kind = PartDefinition::Kind;

int readLayer(const Value& name) {
  const std::optional<int> layer = layerNamed(name.text());
  if (!layer) name.reject("the name of a layer");
  return *layer;
}

HookDefinition readHook(Statement& statement) {
  return {.breakForce = statement.option("force").positive(),
          .damagePerSecond = statement.option("damage").number(),
          .holdTime = statement.option("hold").vec2(),
          .pause = statement.option("pause").number(),
          .canBiteEvenIfBitten = statement.flag("evenIfBitten"),
          .holdAfterDeath = statement.flag("holdsDead"),
          .ignoreTriggerExit = statement.flag("ignoresExit"),
          .sound = statement.option("sound").text("")};
}

// `factor` has two uses: resistance for a zone, where 1 is the default, and hurt for a striker.
// Without layer= the part keeps its default layer.
void readSettings(Statement& statement, PartDefinition& part) {
  part.active = !statement.flag("off");
  switch (part.kind) {
    case Kind::Marker: break;
    case Kind::HitZone: part.factor = statement.option("resist").positive(1); break;
    case Kind::Striker: part.factor = statement.option("hurt").positive(); break;
    case Kind::Hook: part.hook = readHook(statement); break;
    case Kind::Trigger:
    case Kind::Solid:
      if (const Value layer = statement.option("layer")) part.layer = readLayer(layer);
      part.tag = statement.option("tag").text("");
      break;
  }
}

// Empty means that the line gives no place, and the caller falls back on the bone's body.
std::optional<BodyShape> readPlace(Statement& statement, Kind kind, const Vec3& scale) {
  if (kind != Kind::Marker) return readShape(statement, scale);
  const Value at = statement.option("at");
  if (!at) return std::nullopt;
  // Sizes use the absolute scale, and a negative x is left to mirrored(), because plain
  // multiplication would flip the position but leave the rotation as it was.
  const BodyShape marker{.pose = {at.vec3() * glm::abs(scale), fromEuler(statement.option("rot").vec3(Vec3(0)))}};
  return scale.x < 0 ? marker.mirrored() : marker;
}

const BodyShape& bodyShape(const BoneDefinition& bone, const Statement& statement) {
  if (!bone.body) statement.fail(fmt::format("'{}' has no body to take a shape from", bone.name));
  return bone.body->shape;
}

// Drops the size and the rotation, leaving a point.
BodyShape centreOf(const BodyShape& shape) {
  return {.pose = {shape.pose.position}};
}

// A replaced part keeps its place in the list.
void put(const PartDefinition& part, CreatureDefinition& creature) {
  if (const auto replaced = creature.findPart(part.name)) {
    creature.parts[*replaced] = part;
  } else {
    creature.parts.push_back(part);
  }
}

}  // namespace

void readPart(Statement& statement, Kind kind, const BoneNames& names, CreatureDefinition& creature) {
  const std::string name = statement.next("the part's name").text();
  std::vector<BoneNames::Match> bones = names.match(statement.next("the bone that it rides").text(), statement);
  if (statement.flag("pair")) {
    if (bones.size() != 1) statement.fail("'pair' is for two parts on one bone");
    // Makes a left and a right part on the same bone; the loop below reflects the place for the
    // mirrored one.
    bones = {{bones[0].bone, 'L'}, {bones[0].bone, 'R'}};
  }
  const bool isLocal = statement.flag("local");
  // Local coordinates are already in the bone's frame, so they are neither scaled here nor moved
  // by the bind pose below. Others are in the model's coordinates and need both.
  const std::optional<BodyShape> place = readPlace(statement, kind, isLocal ? Vec3(1) : names.skeleton().scale);
  const float girth = statement.option("girth").positive(1);
  PartDefinition part{.kind = kind};
  readSettings(statement, part);

  for (const BoneNames::Match& match : bones) {
    const BoneDefinition& bone = creature.bones[match.bone];
    part.name = match.side ? sidedName(name, match.side) : name;
    part.bone = match.bone;
    // Tracks name bones and parts alike by a plain string, so a shared name would be ambiguous.
    if (creature.findBone(part.name)) statement.fail(fmt::format("'{}' is the name of a bone", part.name));
    if (place) {
      part.shape = (match.isMirrored() ? place->mirrored() : *place).movedBy(isLocal ? Pose{} : bone.bind.inverse());
    } else {
      // A marker needs just a point, so it takes the body's centre; other kinds take the whole
      // shape.
      part.shape = kind == Kind::Marker ? centreOf(bodyShape(bone, statement)) : bodyShape(bone, statement);
    }
    // Applies to borrowed shapes too, so girth= alone can make a zone fatter than its body.
    part.shape = part.shape.thickened(girth);
    put(part, creature);
  }
}

void readAimPoints(Statement& statement, const BoneNames& names, CreatureDefinition& creature) {
  // A later aim line replaces the whole list.
  creature.aimPoints.clear();
  for (const std::string& name : remainingNames(statement)) {
    // Parts are tried first; a name that is no part is matched as bones.
    if (creature.findPart(name)) {
      creature.aimPoints.push_back(name);
      continue;
    }
    for (const BoneNames::Match& match : names.match(name, statement)) {
      const BoneDefinition& bone = creature.bones[match.bone];
      if (names.isOmitted(bone.name)) continue;
      // A bone Head gets a part HeadAim. Going through put, a second aim line replaces that part
      // instead of adding another.
      put({.name = bone.name + "Aim", .bone = match.bone, .shape = centreOf(bodyShape(bone, statement))}, creature);
      creature.aimPoints.push_back(bone.name + "Aim");
    }
  }
}

}  // namespace tussle
