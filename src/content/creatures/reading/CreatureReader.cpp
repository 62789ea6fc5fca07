/*
 * Builds a creature from its statements in passes, one topic at a time: general values, bodies,
 * parts, then motions. Each pass takes its statements out of the shared list and adds to the same
 * creature, so later passes can rely on what earlier ones settled, wherever the lines stand in the
 * text. Whatever is left at the end is an unknown keyword and an error. The size is measured last,
 * from the pose that the baked motions give.
 */
#include "content/creatures/reading/CreatureReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "content/creatures/reading/BodyReader.h"
#include "content/creatures/reading/ClipBaker.h"
#include "content/creatures/reading/MotionReader.h"
#include "content/creatures/reading/PartReader.h"

namespace tussle {
namespace {

constexpr float kDefaultInertiaFalloff = 3;
constexpr float kDefaultReach = 2;

using Handlers = std::map<std::string_view, std::function<void(Statement&)>>;

/// Reads, in their order, the statements that have a handler, and leaves the rest. Reading topic by topic lets a plan
/// speak of a model and of bodies that only the creature below it settles.
void readTopic(std::vector<Statement>& statements, const Handlers& handlers) {
  for (Statement& statement : statements) {
    const auto handler = handlers.find(statement.keyword());
    if (handler == handlers.end()) continue;
    handler->second(statement);
    statement.finish();
  }
  // Erased only after the loop, which keeps its iterators valid and the remaining statements in
  // order.
  std::erase_if(statements, [&](const Statement& statement) { return handlers.contains(statement.keyword()); });
}

void readGeneral(std::vector<Statement>& statements, CreatureDefinition& creature) {
  const auto falloff = [&](Statement& s) { creature.inertiaFalloff = s.next("a ratio").positive(); };
  const auto reach = [&](Statement& s) { creature.reach = s.next("a height").number(); };
  const auto model = [&](Statement& s) { creature.model = s.next("a model").text(); };
  readTopic(statements, {{"model", model}, {"falloff", falloff}, {"reach", reach}});
  // The model's name is needed right after this to fetch the skeleton that all bone names are
  // matched against.
  if (creature.model.empty()) throw ContentError({creature.name}, "a creature needs a 'model' line");
}

void readBodies(std::vector<Statement>& statements, BoneNames& names, CreatureDefinition& creature) {
  const auto without = [&](Statement& s) {
    for (const std::string& name : remainingNames(s)) names.omit(name);
  };
  // A pass of its own, before the bodies: a body line for an omitted name that the model lacks
  // then matches nothing instead of failing, even if the 'without' line comes later in the text.
  readTopic(statements, {{"without", without}});

  BodyReader bodies(names);
  const auto by = [&](auto read) { return std::bind_front(read, &bodies); };
  readTopic(statements, {{"body", by(&BodyReader::readBody)},
                         {"mass", by(&BodyReader::readMass)},
                         {"numbers", by(&BodyReader::readNumbers)},
                         {"drive", by(&BodyReader::readDrive)}});
  // Bones and bodies are added only once every line is read, since later lines can still change
  // earlier ones.
  bodies.finish(creature);
}

void readParts(std::vector<Statement>& statements, const BoneNames& names, CreatureDefinition& creature) {
  using enum PartDefinition::Kind;
  const auto part = [&](PartDefinition::Kind kind) {
    // The kind is copied because it is a parameter of the outer lambda and is gone when the
    // handler runs.
    return [&, kind](Statement& s) { readPart(s, kind, names, creature); };
  };
  readTopic(statements, {{"marker", part(Marker)},
                         {"zone", part(HitZone)},
                         {"striker", part(Striker)},
                         {"hook", part(Hook)},
                         {"trigger", part(Trigger)},
                         {"solid", part(Solid)}});
  // Read after the other parts, so that all of those are already in the creature.
  readTopic(statements, {{"aim", [&](Statement& s) { readAimPoints(s, names, creature); }}});
}

void readMotions(std::vector<Statement>& statements, const BoneNames& names, CreatureDefinition& creature) {
  MotionReader motions(names, creature);
  const auto by = [&](auto read) { return std::bind_front(read, &motions); };
  // Legs and gaits are read first, then poses, then animators and clips, whatever their order in
  // the text. The last group shares one pass, so its lines keep their order among themselves.
  readTopic(statements, {{"leg", by(&MotionReader::readLeg)}, {"gait", by(&MotionReader::readGait)}});
  readTopic(statements, {{"pose", by(&MotionReader::readPose)}});
  readTopic(statements, {{"animator", by(&MotionReader::readAnimator)},
                         {"clip", by(&MotionReader::readClip)},
                         {"key", by(&MotionReader::readKey)},
                         {"wave", by(&MotionReader::readWave)},
                         {"switch", by(&MotionReader::readSwitch)},
                         {"scale", by(&MotionReader::readScale)},
                         {"move", by(&MotionReader::readMove)}});
  // Needs the bones and parts of the earlier passes, and every motion line read.
  bakeClips(names.skeleton(), motions.repertoire(), creature);
}

void measure(CreatureDefinition& creature) {
  for (const BoneDefinition& bone : creature.bones) {
    if (!bone.body) continue;
    // Uses the start pose, which is final only after the clips are baked. With reaches of 0.4 to
    // the right and 0.5 to the left, the half width becomes at least 0.5.
    const BodyShape shape = bone.body->shape.movedBy(bone.start);
    creature.height = std::max(creature.height, shape.reach(kUp));
    creature.halfWidth = std::max({creature.halfWidth, shape.reach(kRight), shape.reach(-kRight)});
  }
}

}  // namespace

CreatureDefinition readCreature(std::string name, std::vector<Statement> statements, const SkeletonSource& skeletonOf) {
  CreatureDefinition creature{
      .name = std::move(name), .inertiaFalloff = kDefaultInertiaFalloff, .reach = kDefaultReach};
  readGeneral(statements, creature);
  // BoneNames keeps a reference to the skeleton, which therefore has to live until the motions are
  // baked.
  BoneNames names(skeletonOf(creature.model));
  readBodies(statements, names, creature);
  readParts(statements, names, creature);
  readMotions(statements, names, creature);
  // Only the first leftover statement is reported.
  if (!statements.empty()) statements.front().fail(fmt::format("a creature has no '{}'", statements.front().keyword()));
  measure(creature);
  return creature;
}

}  // namespace tussle
