/*
 * Samples each animator's motions into clips of keys and fits the creature's joints to them. The
 * first motion of an animator, at its beginning, sets the start turns of its bones, and joint
 * turns are measured from there. While the clips are baked, the widest angles asked of each joint
 * are gathered; they then widen the joint limits, after all animators are in. Last, the bones are
 * posed in their start turns and the whole creature is shifted so that its lowest point stays at
 * the bind pose's height.
 */
#include "content/creatures/reading/ClipBaker.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "content/creatures/reading/MotionSampler.h"

namespace tussle {
namespace {

using Property = Channel::Property;

constexpr float kSamplesPerSecond = 40;
constexpr int kFewestSamples = 24;
constexpr int kMostSamples = 64;
constexpr float kWidestLimit = 170;

// The height of the lowest body in the start or the bind pose, whichever member is passed. The
// reach downwards is negated to give a y coordinate; bones without a body don't count.
float lowestPoint(const CreatureDefinition& creature, Pose BoneDefinition::*pose) {
  float lowest = std::numeric_limits<float>::max();
  for (const BoneDefinition& bone : creature.bones) {
    if (bone.body) lowest = std::min(lowest, -bone.body->shape.movedBy(bone.*pose).reach(kDown));
  }
  return lowest;
}

class ClipBaker {
public:
  ClipBaker(const Skeleton& skeleton, const Repertoire& repertoire, CreatureDefinition& creature)
      : skeleton_(skeleton),
        repertoire_(repertoire),
        creature_(creature),
        startTurns_(skeleton.bones.size()),
        used_(skeleton.bones.size()) {}

  void addAnimator(const AnimatorMotions& animator) {
    if (animator.motions.empty()) throw ContentError(animator.where, "an animator needs at least one clip");
    // The start turns must be stored before any clip is baked, because asJointTurn measures every
    // turn from them.
    const std::vector<Quat> first = samplerOf(animator, animator.motions.front()).turnsAt(0);
    for (int bone : animator.bones) {
      if (bone == creature_.mainBody) throw ContentError(animator.where, "no clip can turn the main body");
      startTurns_[bone] = first[bone];
    }
    std::vector<Clip> clips;
    for (const Motion& motion : animator.motions) clips.push_back(bake(animator, motion));
    creature_.animators.push_back({animator.name, makeClips(std::move(clips))});
  }

  /// Gives the joints their dead pose, and limits that leave their slack beyond all that they were asked to do.
  void finishJoints() {
    // This goes before the limits are widened below, since askOfJoint adds the dead pose to the
    // range they have to cover. A joint with a give uses asJointTurn, which leaves that range
    // alone.
    for (const auto& [bone, angles] : repertoire_.deadAngles) {
      auto& body = creature_.bones[bone].body;
      if (!body) continue;
      // A joint with a give gets new limits at its death.
      const Quat turn = fromEuler(angles);
      body->repose.turn = body->repose.give ? asJointTurn(bone, turn) : askOfJoint(bone, turn);
    }
    for (std::size_t i = 0; i < used_.size(); ++i) {
      auto& body = creature_.bones[i].body;
      if (!body || !body->limits) continue;
      // Until here the limits hold only slack around the motion: a slack of -10 and a lowest asked
      // angle of -30 give -40. Running this twice would widen them twice.
      body->limits->low = glm::max(body->limits->low + used_[i].low, -kWidestLimit);
      body->limits->high = glm::min(body->limits->high + used_[i].high, kWidestLimit);
    }
  }

  /// Poses the bones, and keeps the soles where they were.
  void stand() {
    std::vector<Pose> posed;
    for (std::size_t i = 0; i < creature_.bones.size(); ++i) {
      BoneDefinition& bone = creature_.bones[i];
      // Reads a pose pushed earlier in this loop, so a parent must come before its children in the
      // bone list.
      const Pose above = bone.parent ? posed[*bone.parent] : Pose{};
      posed.push_back(above * Pose{skeleton_.bones[i].position - parentPosition(bone), startTurns_[i]});
      bone.start = {posed[i].position, posed[i].rotation * bone.bind.rotation};
    }
    // If bending the legs lifts the lowest point from 0 to 0.1, all bones go down by 0.1. Moving
    // them equally keeps the pose itself unchanged.
    const float drop = lowestPoint(creature_, &BoneDefinition::start) - lowestPoint(creature_, &BoneDefinition::bind);
    for (BoneDefinition& bone : creature_.bones) bone.start.position.y -= drop;
  }

private:
  MotionSampler samplerOf(const AnimatorMotions& animator, const Motion& motion) const {
    return {skeleton_, repertoire_, animator, motion};
  }

  Vec3 parentPosition(const BoneDefinition& bone) const {
    return bone.parent ? skeleton_[*bone.parent].position : Vec3(0);
  }
  Quat parentAxes(const BoneDefinition& bone) const {
    return bone.parent ? creature_.bones[*bone.parent].bind.rotation : Quat();
  }

  Clip bake(const AnimatorMotions& animator, const Motion& motion) {
    const MotionSampler sampler = samplerOf(animator, motion);
    // Loop, gait, exit and tracks come from the sampler's source, which need not be the motion
    // itself; the name is the motion's own.
    const Motion& source = sampler.source();
    Clip clip(motion.name, sampler.length());
    if (source.loops) clip.loop();
    if (!source.gait.empty()) clip.loopAsGait();
    if (!source.exit.empty()) {
      if (std::ranges::count(animator.motions, source.exit, &Motion::name) == 0) {
        throw ContentError(source.where, fmt::format("the animator '{}' has no clip '{}'", animator.name, source.exit));
      }
      clip.exitTo(source.exit, source.exitFade);
    }
    addRotations(clip, animator, sampler);
    for (const PartTrack& track : source.tracks) addTrack(clip, track, source.where);
    // Whatever a clip switches or moves, the others put back, so that an interrupted strike leaves nothing on.
    for (const Motion& other : animator.motions) {
      for (const PartTrack& track : other.tracks) {
        if (std::ranges::count(clip.tracks, track.channel, &Track::channel) == 0)
          addTrack(clip, {track.channel}, other.where);
      }
    }
    return clip;
  }

  void addRotations(Clip& clip, const AnimatorMotions& animator, const MotionSampler& sampler) {
    // The number of steps, so there is one key more: 1 second gives 40 steps, half a second is
    // raised from 20 to 24, and 2 seconds are cut from 80 to 64.
    const int count = std::clamp(roundToInt(clip.length * kSamplesPerSecond), kFewestSamples, kMostSamples);
    std::vector<Key<std::vector<Quat>>> samples;
    for (int i = 0; i <= count; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(count);
      samples.push_back({t * clip.length, sampler.turnsAt(t)});
    }
    for (int bone : animator.bones) {
      std::vector<Key<Quat>> keys;
      keys.reserve(samples.size());
      for (const auto& sample : samples) {
        keys.push_back({sample.time, localRotation(bone, sample.value[bone]), Ease::Linear});
      }
      // A bone that holds exactly one rotation throughout needs only its first key.
      const auto isStill = [&](const Key<Quat>& key) { return key.value == keys.front().value; };
      if (std::ranges::all_of(keys, isStill)) keys.resize(1);
      clip.rotation(creature_.bones[bone].name, keys);
    }
  }

  /// What the animator must write for the bone to be seen turned by `turn` from its bind pose.
  Quat localRotation(int index, const Quat& turn) {
    const BoneDefinition& bone = creature_.bones[index];
    // A bone without a body is written relative to its parent, from the parent's bind axes to its
    // own. One with a body is written as the reference its copy rule needs for the joint turn, and
    // asking for that also widens the joint's range.
    if (!bone.body) return glm::conjugate(parentAxes(bone)) * turn * bone.bind.rotation;
    return bone.body->copyRule.value_or(CopyRule{}).referenceFor(askOfJoint(index, turn));
  }

  /// The same turn as the joint measures it, from its start and in its own axes.
  Quat asJointTurn(int index, const Quat& turn) const {
    const Quat& axes = creature_.bones[index].bind.rotation;
    // Undoes the start turn and changes to the bone's own axes, so the start turn itself comes out
    // as no turn at all.
    return glm::conjugate(startTurns_[index] * axes) * turn * axes;
  }

  /// As `asJointTurn`, and the joint's limits will allow it.
  Quat askOfJoint(int index, const Quat& turn) {
    const Quat fromStart = asJointTurn(index, turn);
    const Vec3 angles = anglesAboutAxes(fromStart);
    // Kept for each axis on its own: turns of -30 and 45 about x stretch x to at least -30..45 and
    // leave y and z as their own angles demand.
    used_[index] = {glm::min(used_[index].low, angles), glm::max(used_[index].high, angles)};
    return fromStart;
  }

  struct Rest {
    Vec3 position;
    /// Of what it hangs under.
    Quat axes;
    bool active = true;
  };

  Rest restOf(const Channel& channel, const SourceLine& where) const {
    const bool needsCollider = channel.property == Property::Enabled;
    // A part is looked for first, and a bone of the same name is then not considered. Only a bone
    // without a body can be a target, and Enabled needs a part that is not a marker; all else ends
    // in the error below.
    if (const auto index = creature_.findPart(channel.target)) {
      const PartDefinition& part = creature_.parts[*index];
      if (!needsCollider || part.kind != PartDefinition::Kind::Marker) {
        return {part.shape.pose.position, creature_.bones[part.bone].bind.rotation, part.active};
      }
    } else if (const auto bone = creature_.findBone(channel.target);
               bone && !creature_.bones[*bone].body && !needsCollider) {
      const BoneDefinition& loose = creature_.bones[*bone];
      return {glm::conjugate(parentAxes(loose)) * (skeleton_[*bone].position - parentPosition(loose)),
              parentAxes(loose)};
    }
    throw ContentError(where, fmt::format("'{}' is nothing that this clip can switch, scale or move", channel.target));
  }

  /// A track without keys holds the target at rest.
  void addTrack(Clip& clip, const PartTrack& track, const SourceLine& where) const {
    const auto& [target, property] = track.channel;
    const Rest rest = restOf(track.channel, where);
    const auto timed = [&]<class T>(const T& atRest, auto convert) {
      std::vector<Key<T>> keys;
      // Without a key at time 0 the track starts from rest, so it never depends on what played
      // before. Key times are fractions of the clip: 0.25 in a clip of 2 seconds lands at 0.5.
      if (track.keys.empty() || track.keys.front().time > 0) keys.push_back({0, atRest});
      for (const Key<Vec3>& key : track.keys) keys.push_back({key.time * clip.length, convert(key.value)});
      return keys;
    };
    const auto isOn = [](const Vec3& value) { return value.x != 0; };
    // Offsets are given in the model's axes and turned into those of what the target hangs under
    // before they are added to its rest position.
    const auto moved = [&](const Vec3& offset) { return rest.position + glm::conjugate(rest.axes) * offset; };

    if (property == Property::Active) clip.active(target, timed(rest.active, isOn));
    if (property == Property::Enabled) clip.enabled(target, timed(false, isOn));
    if (property == Property::Scale) clip.scale(target, timed(Vec3(1), std::identity()));
    if (property == Property::Position) clip.position(target, timed(rest.position, moved));
  }

  const Skeleton& skeleton_;
  const Repertoire& repertoire_;
  CreatureDefinition& creature_;
  /// By bone: its turn as its animator's first state begins.
  std::vector<Quat> startTurns_;
  // By bone: the range of angles asked of its joint, measured from its start turn.
  std::vector<TurnLimits> used_;
};

}  // namespace

void bakeClips(const Skeleton& skeleton, const Repertoire& repertoire, CreatureDefinition& creature) {
  ClipBaker baker(skeleton, repertoire, creature);
  // All animators come first, as finishJoints needs the full range of every joint and stand needs
  // all start turns.
  for (const AnimatorMotions& animator : repertoire.animators) baker.addAnimator(animator);
  baker.finishJoints();
  baker.stand();
}

}  // namespace tussle
