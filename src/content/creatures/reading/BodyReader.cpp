/*
 * Turns the statements about bodies, drives, masses and numbers into the bones, bodies, parts and
 * drives of a creature. The read methods only collect: body lines fill one draft per bone, and
 * later lines change just the options they name. Then finish builds everything from the drafts,
 * because a body's mass, its joint and its number depend on which other bodies exist. Checks on a
 * single value reject it while reading; those that need the whole creature throw from finish, with
 * the line kept for that purpose.
 */
#include "content/creatures/reading/BodyReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <span>

#include "content/creatures/reading/ShapeReader.h"

namespace tussle {
namespace {

/// Hit zones and strikers stand proud of their body, so that bodies that touch have already met.
constexpr float kZoneGirth = 1.1f;
constexpr float kStrikerGirth = 1.2f;

// Turns three signed axes into sources and signs. For "-y,x,-z" the picks are 4, 0 and 5, which
// give the sources 1, 0, 2 and the signs -1, 1, -1.
CopyRule readCopyRule(const Value& value, CopyRule::Form form) {
  const std::vector<Value> picks = value.list();
  if (picks.size() != 3) value.reject("three axes such as -y,x,-z");
  CopyRule rule{form};
  for (int axis = 0; axis < 3; ++axis) {
    constexpr std::string_view kPicks[] = {"x", "y", "z", "-x", "-y", "-z"};
    const std::size_t pick = picks[axis].indexIn(kPicks);
    rule.sources[axis] = static_cast<std::uint8_t>(pick % 3);
    rule.signs[axis] = pick < 3 ? 1 : -1;
  }
  // CopyRule::referenceFor undoes the picking axis by axis, so with "x,x,z" the bone's y would be
  // lost.
  if (!std::ranges::is_permutation(rule.sources, CopyRule{}.sources)) value.reject("each axis once");
  return rule;
}

struct GroupWord {
  std::string_view word;
  JointGroup group;
};

// "none" has to stay first: readDrive and readProfileRows leave it out by skipping one entry.
constexpr GroupWord kJointGroups[]{
    {"none", JointGroup::None},   {"arms", JointGroup::Arms}, {"rightArm", JointGroup::RightArm},
    {"legs", JointGroup::Legs},   {"feet", JointGroup::Feet}, {"spine", JointGroup::Spine},
    {"tail", JointGroup::Tail},   {"head", JointGroup::Head}, {"neck", JointGroup::Neck},
    {"wings", JointGroup::Wings}, {"jaw", JointGroup::Jaw},   {"hands", JointGroup::Hands},
};
/// Only the drive table names these: the body's states, each of which drives every grouped joint.
constexpr GroupWord kOtherRows[]{
    {"partial", JointGroup::Partial}, {"tempBreak", JointGroup::TempBreak}, {"dead", JointGroup::Dead}};

// The lists are joined into one, and the names are taken in the same order, so that an index into
// the names also finds the group.
JointGroup readGroup(const Value& value, std::initializer_list<std::span<const GroupWord>> lists) {
  std::vector<GroupWord> words;
  for (const std::span<const GroupWord> list : lists) words.insert(words.end(), list.begin(), list.end());
  std::vector<std::string_view> names;
  for (const GroupWord& word : words) names.push_back(word.word);
  return words[value.indexIn(names)].group;
}

}  // namespace

// Reads the same options once for each bone that the names match. Values already in a draft serve
// as the fallbacks, so a general line can come first and a line for one bone refine it.
void BodyReader::readBody(Statement& statement) {
  const std::vector<BoneNames::Match> matches = names_.matchList(statement.next("the names of bones"), statement);
  const auto read = [&](const BoneNames::Match& match, Draft& draft) {
    draft.where = statement.where();
    readForm(statement, match, draft);
    readJoint(statement, draft.body);
    draft.resistance = statement.option("resist").number(draft.resistance);
    draft.damage = statement.option("hurt").number(draft.damage);
  };
  // Also checks a line whose bones are all left out.
  Draft unused;
  read({}, unused);
  for (const BoneNames::Match& match : matches) {
    // Indexing creates the draft, and having a draft is what makes a bone count as having a body
    // later on. A bone that is left out must therefore never get here.
    if (!names_.isOmitted(names_.skeleton()[match.bone].name)) read(match, drafts_[match.bone]);
  }
}

void BodyReader::readForm(Statement& statement, const BoneNames::Match& match, Draft& draft) const {
  if (const auto shape = readShape(statement, names_.skeleton().scale)) {
    // A shape is written for one side; the bone matched on the other gets its mirror image.
    draft.shape = match.isMirrored() ? shape->mirrored() : *shape;
  }
  if (const Value fit = statement.option("fit")) {
    draft.fit =
        fit.choice<Fit>({{"ball", Fit::Ball}, {"capsule", Fit::Capsule}, {"box", Fit::Box}, {"sole", Fit::Sole}});
    // shapeOf prefers a written shape, so an earlier one has to go for the fit to count. Where one
    // line has both, the fit wins.
    draft.shape.reset();
  }
  if (const Value axes = statement.option("axes")) draft.axes = fromEuler(axes.vec3());
  draft.girth = statement.option("girth").positive(draft.girth);
  draft.share = statement.option("share").positive(draft.share);

  BodyDefinition& body = draft.body;
  // A mass that is never given stays 0, which massOf takes as a request for a share of the total.
  if (const Value mass = statement.option("mass")) body.mass = mass.positive();
  if (const Value inertia = statement.option("inertia")) body.inertia = inertia.positive();
  if (const Value corpse = statement.option("corpse")) body.corpseMass = corpse.positive();
  if (const Value steady = statement.option("steady")) body.steadiesParentBeyond = steady.positive();
  body.friction = statement.option("friction").number(body.friction);
  body.angularDrag = statement.option("drag").number(body.angularDrag);
}

void BodyReader::readJoint(Statement& statement, BodyDefinition& body) {
  if (const Value group = statement.option("group")) {
    body.group = readGroup(group, {kJointGroups});
  }
  const Vec2 drive = statement.option("drive").vec2({body.spring, body.damper});
  body.spring = drive.x;
  body.damper = drive.y;
  // The clips widen these, as they are baked.
  if (const Value slack = statement.option("slack")) body.limits = {-slack.vec3(), slack.vec3()};
  if (const Value give = statement.option("give")) body.repose.give = glm::abs(give.vec3());
  if (const Value rule = statement.option("quat")) body.copyRule = readCopyRule(rule, CopyRule::Form::Quaternion);
  if (const Value rule = statement.option("euler")) body.copyRule = readCopyRule(rule, CopyRule::Form::Euler);
  // Read after "quat" and "euler", so it overrides them on the same line. "none" also clears a
  // rule that an earlier line has set.
  if (const Value copy = statement.option("copy")) {
    body.copyRule = copy.choice<std::optional<CopyRule>>({{"none", std::nullopt}, {"plain", CopyRule{}}});
  }
}

void BodyReader::readDrive(Statement& statement) {
  const Value rows = statement.next("groups, states or PROFILE:GROUPS");
  const Value value = statement.next("spring,damper");
  const Vec2 drive = value.vec2();
  if (drive.x < 0 || drive.y < 0) value.reject("a spring and a damper of 0 or more");
  // A colon marks a profile, whose rows are kept apart from the normal ones.
  if (rows.text().find(':') != std::string::npos) return readProfileRows(rows, statement, {drive.x, drive.y});
  // A group named again takes the later drive. The states are allowed here but not in a profile.
  for (const Value& group : rows.list())
    drives_.rows[readGroup(group, {std::span(kJointGroups).subspan(1), kOtherRows})] = {drive.x, drive.y};
}

// Splits "charge:legs,tail" into the profile "charge" and its groups. Further lines for the same
// profile add to its rows.
void BodyReader::readProfileRows(const Value& value, const Statement& statement, JointDrive drive) {
  const std::string text = value.text();
  const std::size_t colon = text.find(':');
  const std::string name = text.substr(0, colon);
  const auto names = [&](const GroupWord& row) { return row.word == name; };
  // The test for an empty name is needed because all_of holds for no characters at all.
  const bool isWord = !name.empty() && std::ranges::all_of(name, [](char c) { return std::isalnum(c) != 0; });
  if (!isWord || std::ranges::any_of(kJointGroups, names) || std::ranges::any_of(kOtherRows, names))
    value.reject("a profile's own name, not a group or a state, before the ':'");
  // The new value carries the statement's place, so that an error in a group still points to the
  // line.
  const Value groups(text.substr(colon + 1), "the groups of the profile", statement.where());
  if (groups.text().empty()) value.reject("the groups of the profile after the ':'");
  DriveProfile& profile = drives_.profiles[name];
  for (const Value& word : groups.list()) {
    const JointGroup group = readGroup(word, {std::span(kJointGroups).subspan(1)});
    // Keeps one row per group: a repeated group has its drive replaced where it stands.
    const auto row = std::ranges::find(profile.rows, group, &DriveProfile::Row::group);
    if (row == profile.rows.end()) {
      profile.rows.push_back({group, drive});
    } else {
      row->drive = drive;
    }
    // The last line to set the row is the one that checkProfiles will name.
    profileLines_[{name, group}] = statement.where();
  }
}

// Needs the finished bodies, since a group can be named before any body joins it, or have all of
// its bones left out.
void BodyReader::checkProfiles(const CreatureDefinition& creature) const {
  for (const auto& [key, where] : profileLines_) {
    const auto& [name, group] = key;
    // The search always succeeds, because readProfileRows takes its groups from this same table.
    const std::string_view word = std::ranges::find(kJointGroups, group, &GroupWord::group)->word;
    const bool hasJoint = std::ranges::any_of(creature.bones, [&](const BoneDefinition& bone) {
      // The main body may name a group too, but it has no joint to drive and so does not count.
      return bone.body && bone.body->jointedTo && bone.body->group == group;
    });
    if (!hasJoint)
      throw ContentError(where, fmt::format("the profile '{}' drives '{}', but no joint is in it", name, word));
    if (!drives_.rows.contains(group)) {
      throw ContentError(
          where, fmt::format("the profile '{}' drives '{}', which has no row of its own to go back to", name, word));
    }
  }
}

void BodyReader::readMass(Statement& statement) {
  totalMass_ = statement.next("the total mass").positive();
}

// A later line replaces the whole list. The names are checked only in numberBodies, once it is
// known which bones have bodies.
void BodyReader::readNumbers(Statement& statement) {
  numbersLine_ = statement.where();
  numbersArePacked_ = statement.flag("packed");
  numbered_ = remainingNames(statement);
}

// Bones are added in the skeleton's order, so an index means the same bone in the skeleton, the
// drafts and the creature. The bodies need that list, and the numbering and the profile check need
// the bodies.
void BodyReader::finish(CreatureDefinition& creature) const {
  for (const Bone& bone : names_.skeleton().bones) {
    creature.bones.push_back({.name = bone.name,
                              .parent = bone.parent == Bone::kNone ? std::nullopt : std::optional(bone.parent),
                              .bind = {bone.position, bone.mount},
                              .holds = bone.holds});
  }
  if (drafts_.empty()) throw ContentError({creature.name}, "a creature needs at least one body");
  // Set before any body is added, as addBody lets this one alone go without a parent.
  creature.mainBody = drafts_.begin()->first;
  for (const auto& [bone, draft] : drafts_) addBody(creature, bone, draft);
  numberBodies(creature);
  creature.drives = drives_;
  checkProfiles(creature);
}

void BodyReader::addBody(CreatureDefinition& creature, int bone, const Draft& draft) const {
  BoneDefinition& owner = creature.bones[bone];
  // Has to come before the shape is placed, since the inverse of this pose carries it from the
  // model's space into the bone's axes. With an unturned bone at height 1, a centre at height 1.2
  // ends up at 0.2.
  owner.bind.rotation = draft.axes.value_or(owner.bind.rotation);
  BodyDefinition& body = owner.body.emplace(draft.body);
  body.shape = shapeOf(bone, draft).movedBy(owner.bind.inverse());
  body.mass = massOf(draft);
  body.jointedTo = bodyAbove(bone);
  if (!body.jointedTo && bone != creature.mainBody) {
    throw ContentError(draft.where, fmt::format("no bone above '{}' has a body to join it to", owner.name));
  }

  const auto addPart = [&](PartDefinition::Kind kind, std::string_view suffix, float girth, float factor) {
    // A resistance or damage of 0 or less is how a body goes without a hit zone or a striker.
    if (factor <= 0) return;
    creature.parts.push_back({.kind = kind,
                              .name = owner.name + std::string(suffix),
                              .bone = bone,
                              .shape = body.shape.thickened(girth),
                              .factor = factor});
  };
  addPart(PartDefinition::Kind::HitZone, "Zone", kZoneGirth, draft.resistance);
  addPart(PartDefinition::Kind::Striker, "Striker", kStrikerGirth, draft.damage);
}

// Gives the shape in the model's space. A written shape is taken as it is; the girth applies only
// to a fitted one.
BodyShape BodyReader::shapeOf(int bone, const Draft& draft) const {
  if (draft.shape) return *draft.shape;
  const Bone& sculpted = names_.skeleton()[bone];
  if (sculpted.outline.empty()) {
    throw ContentError(draft.where, fmt::format("the model has nothing on '{}' to fit a body to", sculpted.name));
  }
  using enum BodyShape::Kind;
  const BodyShape::Kind kind = draft.fit == Fit::Ball ? Ball : draft.fit == Fit::Capsule ? Capsule : Box;
  BodyShape shape = BodyShape::fitted(kind, sculpted.outline).thickened(draft.girth);
  // Stretches the box from the ground at y = 0 up to its fitted top: with the top at 0.3, both the
  // centre and the half height become 0.15.
  if (draft.fit == Fit::Sole) shape.pose.position.y = shape.halfSize.y = shape.reach(kUp) / 2;
  return shape;
}

// Bodies without a mass divide what the others leave of the total, by their shares. With a total
// of 100, one body of 40 and shares of 1 and 2, they weigh 20 and 40.
float BodyReader::massOf(const Draft& draft) const {
  if (draft.body.mass > 0) return draft.body.mass;
  float shares = 0;
  float undivided = totalMass_;
  for (const auto& [bone, other] : drafts_) {
    undivided -= other.body.mass;
    if (other.body.mass == 0) shares += other.share;
  }
  // Reached only by a body that needs a share, so a creature whose bodies all have a mass gets by
  // without a total.
  if (undivided <= 0) throw ContentError(draft.where, "the creature's 'mass' leaves nothing for this body");
  // The shares cannot add up to 0, as this draft's own, which is positive, is among them.
  return undivided * draft.share / shares;
}

// Climbs past bones without a body, so a joint may span several of them.
std::optional<int> BodyReader::bodyAbove(int bone) const {
  const Skeleton& skeleton = names_.skeleton();
  for (int above = skeleton[bone].parent; above != Bone::kNone; above = skeleton[above].parent) {
    if (drafts_.contains(above)) return above;
  }
  return std::nullopt;
}

void BodyReader::numberBodies(CreatureDefinition& creature) const {
  std::vector<std::optional<int>>& numbers = creature.bodyNumbers;
  if (numbered_.empty()) {
    // Without a list the bodies are numbered in the order of the drafts.
    for (const auto& [bone, draft] : drafts_) numbers.emplace_back(bone);
  }
  for (const std::string& name : numbered_) {
    if (names_.isOmitted(name)) {
      // Leaves a gap, so that the names after it keep their numbers. If b is left out of a, b, c,
      // then c is still 3; packed, it becomes 2.
      if (!numbersArePacked_) numbers.emplace_back();
      continue;
    }
    const std::optional<int> bone = creature.findBone(name);
    if (!bone || !drafts_.contains(*bone)) throw ContentError(numbersLine_, fmt::format("there is no body '{}'", name));
    // Gaps are empty and the bone here is not, so they never count as a repeat.
    if (std::ranges::count(numbers, bone) > 0)
      throw ContentError(numbersLine_, fmt::format("'{}' has two numbers", name));
    numbers.push_back(bone);
  }
}

}  // namespace tussle
