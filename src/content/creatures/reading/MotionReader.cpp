/*
 * Builds up a creature's repertoire one statement at a time: legs, gaits, animators with their
 * clips, and named poses that postures can draw on. A clip line sets the current animator and
 * clip, and the key, wave and track lines after it add to that clip through openClip. Names are
 * looked up as they are read, so legs, gaits and poses have to come before the lines that use
 * them. Postures from clips, keys and poses all pass through readPosture, which sorts names into
 * feet and bones.
 */
#include "content/creatures/reading/MotionReader.h"

#include <fmt/format.h>

#include <algorithm>

namespace tussle {
namespace {

constexpr float kDefaultExitFade = 0.15f;

// The pointer leads into the vector, so it holds only until the vector grows or is reordered.
template <class Named>
Named* findNamed(std::vector<Named>& all, const std::string& name) {
  const auto found = std::ranges::find(all, name, &Named::name);
  return found == all.end() ? nullptr : &*found;
}

/// Keeps the place of an entry of the same name.
template <class Named>
Named& put(std::vector<Named>& all, Named entry) {
  // Assigning in place keeps the entry's index. Postures refer to legs by index, so a leg that is
  // read again must not move.
  Named* existing = findNamed(all, entry.name);
  return existing ? *existing = std::move(entry) : all.emplace_back(std::move(entry));
}

/// Numbers left out at the end are 0.
Vec4 upTo(std::size_t count, const Value& value) {
  // Padding to four lets one return serve any count up to 4: "1,2" with a count of 3 gives (1, 2,
  // 0, 0).
  std::vector<float> numbers = value.numbers();
  if (numbers.size() > count) value.reject(fmt::format("at most {} numbers", count));
  numbers.resize(4);
  return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

// A reflection in x keeps a turn about x and reverses those about y and z, so 10,20,30 on a
// mirrored bone becomes 10,-20,-30.
Vec3 readAngles(const Value& value, const BoneNames::Match& match) {
  return Vec3(upTo(3, value)) * (match.isMirrored() ? Vec3(1, -1, -1) : Vec3(1));
}

// Times must rise strictly, because the sampler looks for the first key later than the moment it
// wants. After a key at .5, another at .5 is refused.
template <class T>
float readKeyTime(Statement& statement, const std::vector<Key<T>>& earlier) {
  const Value time = statement.next("a share of the clip's length");
  if (time.number() < 0 || time.number() > 1) time.reject("a number from 0 to 1");
  if (!earlier.empty() && time.number() <= earlier.back().time) time.reject("a later time than the one before");
  return time.number();
}

Ease readEase(const Value& value) {
  using enum Ease;
  if (!value) return Smooth;
  return value.choice<Ease>({{"linear", Linear}, {"smooth", Smooth}, {"in", In}, {"out", Out}, {"hold", Hold}});
}

Leg::Knee readKnee(const Value& value) {
  using enum Leg::Knee;
  if (!value) return AsModelled;
  return value.choice<Leg::Knee>({{"forward", Forward}, {"backward", Backward}, {"sprawling", Sprawling}});
}

}  // namespace

// One line can describe a left and a right leg at once: the matched bones are sorted into one
// chain per side, with side 0 for bones that have none.
void MotionReader::readLeg(Statement& statement) {
  const std::string name = statement.next("the leg's name").text();
  const Leg::Knee knee = readKnee(statement.option("knee"));
  const float lag = statement.option("lag").number(0);
  std::map<char, std::vector<int>> chains;
  for (const std::string& link : remainingNames(statement)) {
    for (const auto& [bone, side] : names_.match(link, statement)) chains[side].push_back(bone);
  }

  const Skeleton& skeleton = names_.skeleton();
  for (const auto& [side, bones] : chains) {
    // True where the chain has a gap, so adjacent_find reaching the end means that the bones are
    // joined.
    const auto isBroken = [&](int above, int below) { return skeleton[below].parent != above; };
    if (bones.size() < 2 || bones.size() > 4 || std::ranges::adjacent_find(bones, isBroken) != bones.end()) {
      statement.fail("a leg is two to four bones, each the child of the one before");
    }
    // Taken from the bone's x and not from the side's letter, so a leg without a letter gets a
    // side too. An x of exactly 0 counts as right.
    const bool isLeft = skeleton[bones[0]].position.x < 0;
    const BoneDefinition& last = creature_.bones[bones.back()];
    // The foot is the last bone's body, carried by the bone's bind pose; without a body the leg
    // gets no foot shape.
    const auto foot = last.body ? std::optional(last.body->shape.movedBy(last.bind)) : std::nullopt;
    put(repertoire_.legs, {side ? sidedName(name, side) : name, isLeft, Leg(skeleton, bones, knee, foot), lag});
  }
}

void MotionReader::readGait(Statement& statement) {
  // Finds the gait or adds one with default values. Each option below falls back on the value
  // already there, which is how a later line changes only what it names.
  GaitShape& gait = repertoire_.gaits[statement.next("the gait's name").text()];
  gait.speed = statement.option("speed").number(gait.speed);
  gait.cycle = statement.option("cycle").positive(gait.cycle);
  gait.rate = statement.option("rate").positive(gait.rate);
  gait.stance = statement.option("stance").positive(gait.stance);
  gait.lift = statement.option("lift").number(gait.lift);
  gait.poise = statement.option("poise").number(gait.poise);
  gait.kick = statement.option("kick").number(gait.kick);
  gait.crouch = statement.option("crouch").number(gait.crouch);
  gait.bob = statement.option("bob").number(gait.bob);
  gait.spread = statement.option("spread").number(gait.spread);
  gait.shift = statement.option("shift").number(gait.shift);
  gait.curl = statement.option("curl").number(gait.curl);
  // Checked on the merged gait, so values from an earlier line count as well.
  if (gait.stance >= 1) statement.fail("a foot must leave the ground: stance= is less than 1");
  if (gait.poise >= 0.5f) statement.fail("a foot must have time to swing: poise= is less than .5");
}

void MotionReader::readAnimator(Statement& statement) {
  const std::string name = statement.next("the animator's name").text();
  // Without this, a key after an animator line would land in the previous animator's clip while
  // its bones were checked against the new animator.
  clip_ = nullptr;
  animator_ = findNamed(repertoire_.animators, name);
  if (!animator_) animator_ = &repertoire_.animators.emplace_back(AnimatorMotions{statement.where(), name});

  // Bones are taken from whichever animator had them, so that no two ever share one.
  for (const std::string& bone : remainingNames(statement)) {
    for (const BoneNames::Match& match : names_.match(bone, statement)) {
      // This animator's own list is searched too, so a bone that is named twice is still listed
      // once.
      for (AnimatorMotions& other : repertoire_.animators) std::erase(other.bones, match.bone);
      animator_->bones.push_back(match.bone);
    }
  }
}

void MotionReader::readPose(Statement& statement) {
  const std::string name = statement.next("the pose's name").text();
  // The right side is evaluated first: a pose may build on its own earlier version, but a first
  // definition that names itself fails.
  const Posture& pose = poses_[name] = readPosture(statement);
  // Only angles are carried over to the repertoire for this pose, so feet in it would be lost;
  // hence the refusal.
  if (name != "dead") return;
  if (!pose.feet.empty()) statement.fail("a corpse has no footing: give the legs' angles");
  repertoire_.deadAngles = pose.angles;
}

void MotionReader::readClip(Statement& statement) {
  const std::string animator = statement.next("an animator").text();
  animator_ = findNamed(repertoire_.animators, animator);
  if (!animator_) statement.fail(fmt::format("there is no animator '{}'", animator));

  Motion motion;
  const std::string name = statement.next("the clip's name").text();
  // Copies the whole source, with its keys, waves and tracks. As it is a copy, a clip may even
  // start from the earlier clip that it then replaces.
  if (const Value from = statement.option("from")) {
    const Motion* source = findNamed(animator_->motions, from.text());
    if (!source) from.reject("an earlier clip of this animator");
    motion = *source;
  }
  motion.where = statement.where();
  motion.name = name;
  motion.gait = statement.option("gait").text(motion.gait);
  if (!motion.gait.empty() && !repertoire_.gaits.contains(motion.gait)) statement.option("gait").reject("a known gait");
  motion.footPhases = statement.option("phase").vec2(motion.footPhases);
  motion.length = statement.option("length").positive(motion.length);
  // A gait forces looping, and a copied loop stays one.
  motion.loops = statement.flag("loop") || motion.loops || !motion.gait.empty();
  motion.exit = statement.option("then").text(motion.exit);
  motion.exitFade = statement.option("fade").number(kDefaultExitFade);
  motion.mirrors = statement.option("mirror").text(motion.mirrors);
  // Must come after the options above, since readPosture takes whatever options remain for bones
  // or legs. The result lies over the copied base, so bones that are not named keep their angles.
  motion.base.overlay(readPosture(statement));
  // The vector may have grown, so the pointer is taken afresh from put.
  clip_ = &put(animator_->motions, std::move(motion));
}

void MotionReader::readKey(Statement& statement) {
  Motion& clip = openClip(statement);
  // Keys copied through from= count as earlier ones, so a new key must come after the last of
  // them.
  const float time = readKeyTime(statement, clip.keys);
  const Ease ease = readEase(statement.option("ease"));
  clip.keys.push_back({time, readPosture(statement), ease});
}

// Sends a swing along a chain: each name starts `lag` after the one before, and both sides of a
// name share that step. With lag=.1, three names get the phases 0, .1 and .2. With `alternate`,
// the mirrored side is half a cycle further on, which reverses its swing.
void MotionReader::readWave(Statement& statement) {
  Motion& clip = openClip(statement);
  const std::vector<std::string> chain = expandNames(statement.next("the names of bones"));
  const Value amplitude = statement.next("the angles of the swing");
  const float cycles = statement.option("cycles").positive(1);
  const float lag = statement.option("lag").number(0);
  const float leftLag = statement.flag("alternate") ? 0.5f : 0;
  float phase = statement.option("phase").number(0);
  for (const std::string& name : chain) {
    for (const BoneNames::Match& match : names_.match(name, statement)) {
      requireAnimated(match.bone, statement);
      clip.waves.push_back(
          {match.bone, readAngles(amplitude, match), phase + (match.isMirrored() ? leftLag : 0), cycles});
    }
    phase += lag;
  }
}

void MotionReader::readSwitch(Statement& statement) {
  readTrack(statement, statement.flag("collider") ? Channel::Property::Enabled : Channel::Property::Active,
            [](const Value& value) {
              return Vec3(value.choice<float>({{"off", 0.f}, {"on", 1.f}}));
            });
}

void MotionReader::readScale(Statement& statement) {
  readTrack(statement, Channel::Property::Scale, [](const Value& value) { return Vec3(value.positive()); });
}

void MotionReader::readMove(Statement& statement) {
  readTrack(statement, Channel::Property::Position, [](const Value& value) { return value.vec3(); });
}

// Reads pairs of a time and a value, at least one, and gives every target the same keys. Times are
// compared within this line alone, so each track starts afresh.
void MotionReader::readTrack(Statement& statement, Channel::Property property, Vec3 (*readValue)(const Value&)) {
  Motion& clip = openClip(statement);
  const std::vector<std::string> targets = expandNames(statement.next("the names of parts"));
  std::vector<Key<Vec3>> keys;
  do {
    const float time = readKeyTime(statement, keys);
    keys.push_back({time, readValue(statement.next("a value"))});
  } while (statement.hasNext());
  for (const std::string& target : targets) clip.tracks.push_back({{target, property}, keys});
}

// Named poses go down first, in order, and the options over them, so the most specific wins. A
// name is tried as a leg before it is tried as a bone.
Posture MotionReader::readPosture(Statement& statement) const {
  Posture posture;
  while (statement.hasNext()) posture.overlay(poseNamed(statement.next("a pose").text(), statement));
  for (const auto& [list, value] : statement.remainingOptions()) {
    for (const std::string& name : expandNames(Value(list, "a bone", statement.where()))) {
      if (readFeet(name, value, posture)) continue;
      for (const BoneNames::Match& match : names_.match(name, statement)) {
        // A pose belongs to no animator, and there may be none yet, so its bones are checked
        // neither here nor later when a clip uses it.
        if (statement.keyword() != "pose") requireAnimated(match.bone, statement);
        posture.angles[match.bone] = readAngles(value, match);
      }
    }
  }
  return posture;
}

// A name without a side reaches both legs of a pair, with x reversed for the left: .1,0,.2 puts
// the right foot at x .1 and the left at -.1. A left leg that is named in full takes x as written.
// The fourth number is the pitch. Returns false if no leg has the name, so that the caller can try
// bones.
bool MotionReader::readFeet(const std::string& name, const Value& value, Posture& posture) const {
  bool namesALeg = false;
  for (int i = 0; i < std::ssize(repertoire_.legs); ++i) {
    const std::string& leg = repertoire_.legs[i].name;
    const bool isMirrored = leg == sidedName(name, 'L');
    if (leg != name && leg != sidedName(name, 'R') && !isMirrored) continue;
    const Vec4 place = upTo(4, value);
    posture.feet[i] = {{isMirrored ? -place.x : place.x, place.y, place.z}, place.w};
    namesALeg = true;
  }
  return namesALeg;
}

const Posture& MotionReader::poseNamed(const std::string& name, const Statement& where) const {
  const auto found = poses_.find(name);
  if (found == poses_.end()) where.fail(fmt::format("there is no pose '{}'", name));
  return found->second;
}

// A mirrored clip is refused because the sampler takes its keys, waves and tracks from the clip
// that it mirrors.
Motion& MotionReader::openClip(const Statement& where) {
  if (!clip_) where.fail(fmt::format("'{}' must follow a 'clip' line", where.keyword()));
  if (!clip_->mirrors.empty()) where.fail("a mirrored clip has no lines of its own");
  return *clip_;
}

// Needs a current animator; callers get here after readClip or openClip has made sure of one.
void MotionReader::requireAnimated(int bone, const Statement& where) const {
  if (std::ranges::count(animator_->bones, bone) > 0) return;
  where.fail(fmt::format("'{}' is no bone of the animator '{}'", names_.skeleton()[bone].name, animator_->name));
}

}  // namespace tussle
