/*
 * Samples one clip at a share of its length. The constructor settles where the motion comes from
 * and completes its keys; turnsAt then mixes the two keys around the moment, adds the waves, poses
 * the legs, applies the angles and, for a mirrored clip, reflects the result. The sampler refers
 * to the skeleton, the repertoire and the clip without copying them, so they must outlive it and
 * stay in place.
 */
#include "content/creatures/reading/MotionSampler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "content/creatures/BodyShape.h"

namespace tussle {
namespace {

// Only one step of mirroring is allowed, which also rules out a clip that mirrors itself.
const Motion& sourceOf(const Motion& motion, const AnimatorMotions& animator) {
  if (motion.mirrors.empty()) return motion;
  const auto found = std::ranges::find(animator.motions, motion.mirrors, &Motion::name);
  if (found == animator.motions.end() || !found->mirrors.empty()) {
    throw ContentError(motion.where, fmt::format("there is no plain clip '{}' to mirror", motion.mirrors));
  }
  return *found;
}

/// A loop runs from its last key round to its first; any other clip holds them.
std::vector<Key<Posture>> wholeKeys(const Motion& motion) {
  // The two extra keys put a key on either side of every moment from 0 to 1. A loop with keys at
  // .2 and .8 gets its last pose at -.2 and its first at 1.2, so the stretch from .8 to 1 already
  // heads for the first pose.
  std::vector<Key<Posture>> keys;
  for (const Key<Posture>& key : motion.keys) {
    keys.emplace_back(Key<Posture>{key.time, motion.base, key.ease}).value.overlay(key.value);
  }
  // A clip without keys simply holds its base.
  if (keys.empty()) keys.push_back({0, motion.base});

  Key<Posture> before = motion.loops ? keys.back() : keys.front();
  Key<Posture> after = motion.loops ? keys.front() : keys.back();
  before.time -= 1;
  after.time += 1;
  keys.insert(keys.begin(), before);
  keys.push_back(after);
  return keys;
}

// What one side lacks counts as 0 there, so it fades instead of jumping: 20 degrees against
// nothing, at t = .25, gives 15.
Posture between(const Posture& from, const Posture& to, float t) {
  Posture mixed;
  for (const auto& [posture, weight] : {std::pair(&from, 1 - t), std::pair(&to, t)}) {
    for (const auto& [bone, angles] : posture->angles) mixed.angles[bone] += angles * weight;
    for (const auto& [leg, place] : posture->feet) {
      mixed.feet[leg].offset += place.offset * weight;
      mixed.feet[leg].pitch += place.pitch * weight;
    }
  }
  return mixed;
}

}  // namespace

void Posture::overlay(const Posture& over) {
  for (const auto& [bone, turn] : over.angles) angles[bone] = turn;
  for (const auto& [leg, place] : over.feet) feet[leg] = place;
}

MotionSampler::MotionSampler(const Skeleton& skeleton, const Repertoire& repertoire, const AnimatorMotions& animator,
                             const Motion& motion)
    : skeleton_(skeleton),
      repertoire_(repertoire),
      source_(&sourceOf(motion, animator)),
      isMirrored_(source_ != &motion),
      keys_(wholeKeys(*source_)) {
  // Runs after keys_ and source_ are set. The largest sink of all legs is used, and it is at least
  // 0.
  if (source_->gait.empty()) return;
  gait_ = &repertoire.gaits.at(source_->gait);
  for (const NamedLeg& named : repertoire.legs) sink_ = std::max(sink_, gait_->sinkFor(named.leg));
}

std::vector<Quat> MotionSampler::turnsAt(float t) const {
  Posture posture = postureAt(t);
  for (const Wave& wave : source_->waves) {
    posture.angles[wave.bone] += wave.amplitude * std::sin(2 * kPi * (t * wave.cycles - wave.phase));
  }
  std::vector<Quat> turns(skeleton_.bones.size());
  // Legs go before angles, so keyed angles play no part in how a leg reaches its place; on a leg's
  // bone they are then applied on top of the solved turn.
  placeFeet(posture, t, turns);
  for (const auto& [bone, angles] : posture.angles) turns[bone] = fromEuler(angles) * turns[bone];
  if (!isMirrored_) return turns;

  // Each bone takes the reflected turn of its twin. A second list is needed, as writing in place
  // would overwrite turns that a twin has yet to read.
  std::vector<Quat> image;
  for (const Bone& bone : skeleton_.bones) image.push_back(mirrored(turns[bone.twin]));
  return image;
}

Posture MotionSampler::postureAt(float t) const {
  // Leaving out both ends of the search keeps `previous` and `next` valid.
  const auto next = std::find_if(keys_.begin() + 1, keys_.end() - 1, [t](const auto& key) { return key.time > t; });
  const Key<Posture>& previous = *(next - 1);
  const float span = next->time - previous.time;
  // The ease is that of the key being approached. The span is 0 when a loop has keys at both 0 and
  // 1 and t is 1; the factor 1 then gives the first pose.
  return between(previous.value, next->value, span > 0 ? eased(next->ease, (t - previous.time) / span) : 1);
}

void MotionSampler::placeFeet(const Posture& posture, float t, std::vector<Quat>& turns) const {
  for (int i = 0; i < std::ssize(repertoire_.legs); ++i) {
    const auto& [name, isLeft, leg, lag] = repertoire_.legs[i];
    const auto keyed = posture.feet.find(i);
    if (!gait_ && keyed == posture.feet.end()) continue;

    FootPlace place;
    if (gait_) {
      // The cycle starts when the foot lands: with phase .5 and no lag, the right foot is at 0
      // when t is .5 and at .6 when t is .1.
      place = gait_->footAt(glm::fract(t - lag - source_->footPhases[isLeft ? 0 : 1]), leg.hipHeight(), sink_);
      if (isLeft) place.offset = mirrored(place.offset);
    }
    if (keyed != posture.feet.end()) {
      // Keyed places add to the gait's, so a clip can adjust a walk without replacing it.
      place.offset += keyed->second.offset * leg.hipHeight();
      place.pitch += keyed->second.pitch;
    }
    leg.reach(place, turns);
  }
}

}  // namespace tussle
