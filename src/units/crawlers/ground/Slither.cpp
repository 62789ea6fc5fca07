/*
 * Bends a snake's skin into travelling sine waves without touching the bodies beneath it. The
 * constructor gives each of the bones a child that carries its piece of skin, and update() then
 * poses those children from the distance crawled and a strength that fades in and out.
 */
#include "units/crawlers/ground/Slither.h"

#include <fmt/core.h>

#include <cmath>

#include "content/creatures/CreatureDefinition.h"
#include "engine/render/MeshRenderer.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr int kSegments = 24;
/// Seconds in which the waves rise or flatten.
constexpr float kFadeTime = 0.5f;
/// Of a wave's length: the head keeps its line, and the waves grow over this much of the neck.
constexpr float kCalmNeck = 0.5f;

}  // namespace

Slither::Slither(RagdollAnimal& animal, const Rig& rig, const Waves& waves) : animal_(animal), waves_(waves) {
  const CreatureDefinition& creature = rig.definition();
  const auto along = [&](std::string_view bone) { return creature.bones[*creature.findBone(bone)].bind.position.z; };
  for (int i = 1; i <= kSegments; ++i) {
    Object& bone = rig.object(fmt::format("bone{}", i));
    Object& skin = bone.addChild("Skin");
    rig.skin().handOver(bone, skin);
    // The distance is positive towards the tail: with bone1 at z = 10 and this bone at z = 7, the
    // segment starts at 3.
    segments_.push_back({skin, along("bone1") - along(bone.name)});
  }
}

void Slither::update() {
  const ActivityMode activity = animal_ ? animal_->activityMode : ActivityMode::IDLE;
  const bool crawls = activity == ActivityMode::WALK || activity == ActivityMode::RUN;
  if (!crawls && strength_ == 0) return;
  strength_ = moveTowards(strength_, crawls ? 1 : 0, deltaTime() / kFadeTime);
  // Divided by the scale because the waves are measured at scale 1.
  const float speed = animal_ ? length(horizontal(animal_->mainRigidBody->velocity())) / object().scale().z : 0;
  // The sine repeats after one wave length, so wrapping here causes no jump.
  travelled_ = std::fmod(travelled_ + speed * deltaTime(), waves_.length);

  const float spacing = segments_[1].start;
  for (const Segment& segment : segments_) {
    const float offset = offsetAt(segment.start);
    // Turns each piece towards the offset at which the next begins, so that they join up.
    const float yaw = std::atan2(offset - offsetAt(segment.start + spacing), spacing) * kRadiansToDegrees;
    // Level, however the body has rolled.
    const Object& body = *segment.skin->parent();
    const Vec3 up = body.toLocalDirection(kUp);
    segment.skin->setLocalPose({cross(up, kForward) * offset, angleAxis(yaw, up)});
  }
}

float Slither::offsetAt(float behindNeck) const {
  const float share = strength_ * glm::smoothstep(0.f, kCalmNeck * waves_.length, behindNeck);
  return share * waves_.amplitude * std::sin(2 * kPi * (travelled_ - behindNeck) / waves_.length);
}

}  // namespace tussle
