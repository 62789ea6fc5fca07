#include "content/creatures/Leg.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tussle {
namespace {

/// Of its full length. A straighter knee snaps.
constexpr float kLongestSpan = 0.985f;
/// The share of the whole leg's swing, and of the foot's pitch, that a long ankle takes up.
constexpr float kAnkleFollow = 0.8f;

Vec3 across(const Vec3& v, const Vec3& axis) {
  return v - axis * dot(v, axis);
}

/// How far a swinging foot has come over the ground, in 0..1.
float swingProgress(float t, float poise) {
  return glm::smoothstep(poise, 1 - poise, t);
}

/// The height of a swinging foot, in 0..1. It rises and falls steeply, to be clear of the ground while it is fast.
float swingHeight(float t, float kick) {
  const float skewed = t + kick * t * (1 - t);
  const float arc = 4 * skewed * (1 - skewed);
  return arc * (1.5f - 0.5f * arc);
}

}  // namespace

Leg::Leg(const Skeleton& skeleton, std::vector<int> bones, Knee knee, const std::optional<BodyShape>& foot)
    : bones_(std::move(bones)) {
  const auto joint = [&](std::size_t i) {
    return i < bones_.size() ? skeleton[bones_[i]].position : horizontal(skeleton[bones_.back()].position);
  };
  hip_ = joint(0);
  thigh_ = joint(1) - joint(0);
  shin_ = joint(2) - joint(1);
  if (bones_.size() == 4) ankle_ = joint(3) - joint(2);

  if (foot && bones_.size() > 2) {
    const Vec3 footJoint = joint(bones_.size() - 1);
    toe_ = {0, -footJoint.y, foot->reach(kForward) - footJoint.z};
    heel_ = {0, -footJoint.y, -foot->reach(-kForward) - footJoint.z};
  }

  const Vec3 bend = cross(thigh_, shin_);
  const bool bendsForward = knee == Knee::AsModelled ? bend.x >= 0 : knee == Knee::Forward;
  hinge_ = knee == Knee::Sprawling ? normalized(bend) : bendsForward ? kRight : -kRight;
}

void Leg::reach(const FootPlace& place, std::span<Quat> turns) const {
  const Vec3 wanted = hipToAnkle(place);
  const Quat knee = kneeTurn(length(wanted));
  const Quat hip = fromToRotation(thigh_ + knee * shin_, wanted);
  turns[bones_[0]] = hip;
  turns[bones_[1]] = knee;
  if (bones_.size() == 2) return;

  Quat above = hip * knee;
  if (bones_.size() == 4) {
    turns[bones_[2]] = glm::conjugate(above) * ankleTurn(place);
    above = ankleTurn(place);
  }
  turns[bones_.back()] = glm::conjugate(above) * angleAxis(place.pitch, kRight);
}

bool Leg::canReach(const FootPlace& place) const {
  const float longest = std::max(kLongestSpan * (length(thigh_) + length(shin_)), length(thigh_ + shin_));
  return length(hipToAnkle(place)) <= longest;
}

Quat Leg::ankleTurn(const FootPlace& place) const {
  const Vec3 standing = thigh_ + shin_ + ankle_;
  const Quat swing = fromToRotation(standing, standing + Vec3(0, 0, place.offset.z));
  return blend(Quat(), swing * angleAxis(place.pitch, kRight), kAnkleFollow);
}

Vec3 Leg::hipToAnkle(const FootPlace& place) const {
  const Vec3& pivot = place.pitch > 0 ? toe_ : heel_;
  const Vec3 footJoint = thigh_ + shin_ + ankle_ + place.offset + pivot - angleAxis(place.pitch, kRight) * pivot;
  return footJoint - ankleTurn(place) * ankle_;
}

/// The law of cosines, in the plane across the hinge.
Quat Leg::kneeTurn(float span) const {
  const Vec3 thigh = across(thigh_, hinge_);
  const Vec3 shin = across(shin_, hinge_);
  const float alongHinge = dot(thigh_ + shin_, hinge_);
  const float cosine = (span * span - alongHinge * alongHinge - lengthSquared(thigh) - lengthSquared(shin)) /
                       (2 * length(thigh) * length(shin));
  const float bendAsModelled = std::atan2(dot(cross(thigh, shin), hinge_), dot(thigh, shin));
  return angleAxis((std::acos(std::clamp(cosine, -1.f, 1.f)) - bendAsModelled) * kRadiansToDegrees, hinge_);
}

float GaitShape::sinkFor(const Leg& leg) const {
  constexpr float kStep = 0.002f;
  constexpr float kDeepest = 0.5f;
  const float height = leg.hipHeight();
  const auto spans = [&](float sink) {
    const auto reaches = [&](float share) { return leg.canReach(footAt(share * stance, height, sink)); };
    return std::ranges::all_of(std::array{0.f, 0.25f, 0.5f, 0.75f, 1.f}, reaches);
  };
  float sink = 0;
  while (sink < kDeepest * height && !spans(sink)) sink += kStep * height;
  return sink;
}

FootPlace GaitShape::footAt(float phase, float hipHeight, float sink) const {
  // A share of the stance, and two of the swing.
  constexpr float kPeelsFrom = 0.65f;
  constexpr float kMostCurledAt = 0.2f;
  constexpr float kLevelAt = 0.85f;
  const float stride = speed * cycle * stance;
  const float rise = bob * std::cos(4 * kPi * (phase - stance / 2));
  FootPlace place{Vec3(spread, crouch - rise, shift) * hipHeight + kUp * sink};
  // The heel peels off the ground late in the stance, and the foot is level again before it lands.
  const float peeled = glm::smoothstep(kPeelsFrom * stance, stance + kMostCurledAt * (1 - stance), phase);
  place.pitch = curl * peeled *
                (1 - glm::smoothstep(stance + kMostCurledAt * (1 - stance), stance + kLevelAt * (1 - stance), phase));
  place.offset.z += stride * (0.5f - phase / stance);
  if (phase <= stance) return place;
  const float t = (phase - stance) / (1 - stance);
  place.offset.z += speed * cycle * swingProgress(t, poise);
  place.offset.y += lift * hipHeight * swingHeight(t, kick);
  return place;
}

}  // namespace tussle
