/*
 * Builds two kinds of stabbing part: fixed spikes, which catch through a hook near their point,
 * and a piston spike driven by a looping clip. The fixed ones need no steps of their own in
 * battle, since their hook is a live part; the piercer starts its clip on activation and fades
 * back to rest on deactivation.
 */
#include "weapons/mounted/Spikes.h"

#include "content/models/Models.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "shell/Util.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/sounds/ImpactSounds.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/hand/HandWeapons.h"

namespace tussle {
namespace {

constexpr float kStabDamage = 45;

// The rod is out by 0.1 s, held to 0.18, back by 0.48, then still until the loop restarts at 0.6.
const Clips& piercerClips() {
  constexpr Vec3 kOut{0, 0.55f, 0};
  static const Clips clips = makeClips({
      Clip("Idle", 0.5f).position("rod", {{0, Vec3(0)}}),
      Clip("Pierce", 0.6f)
          .loop()
          .position("rod", {{0, Vec3(0)}, {0.1f, kOut, Ease::In}, {0.18f, kOut}, {0.48f, Vec3(0)}})
          .enabled("point", {{0, true}, {0.22f, false}}),
  });
  return clips;
}

}  // namespace

void Spike::build(Object& root, const SpikeShape& shape) {
  root.add<Spike>().shapeAs(shape);
}

void Spike::shapeAs(const SpikeShape& shape) {
  /// The share of its length, from the root, that is too blunt to catch.
  constexpr float kBluntShare = 0.3f;
  addModel(object(), shape.model);
  const Bounds& bounds = modelMesh(shape.model)->bounds;
  addOutline(object(), bounds.size(), bounds.center());
  // A point at y = 1 gives a hook from 0.3 to 1.
  addHook(object(), shape.point * kBluntShare, shape.point, shape.radius, shape.hook).optionalHitSound->hitSound =
      sound("stab");
}

void OrganicSpike::build(Object& root, const SpikeShape& shape) {
  root.add<OrganicSpike>().shapeAs(shape);
}

// Does not call the base, so the spike neither goes limp nor drops off, whatever the argument; its
// live parts, the hook among them, are destroyed.
void OrganicSpike::deactivate(bool) {
  for (const auto& part : liveParts) destroy(part);
}

void Piercer::build(Object& root) {
  addJointedModel(root, "weapons/piercer");
  auto& piercer = root.add<Piercer>();
  piercer.addOutline(root, {0.26f, 0.9f, 0.26f}, {0, 0.45f, 0});

  Object& tip = piercer.addLivePart(*root.findDescendant("rod"), "Tip", {kUp * 0.75f});
  tip.setLayer(Layer::Striker);
  auto& point = tip.add<CapsuleCollider>(0.13f, 0.6f);
  point.setTrigger(true);
  auto& script = tip.add<PiercerScript>();
  script.hitDamage = kStabDamage;
  script.bloodSplash = addBloodSplash(tip);

  // The point is off while it draws back, so that each stab enters an enemy anew.
  piercer.animator_ = root.add<Animator>(piercerClips(), AnimatorClock::PhysicsStep);
  // The name must match the "point" track of the clip.
  piercer.animator_->bind("point", point);
}

void Piercer::activateExtra() {
  // A random start keeps several piercers from stabbing in step.
  animator_->crossFade("Pierce", 0.5f, Util::rand(0.f, 1.f));
}

void Piercer::deactivateExtra() {
  animator_->crossFade("Idle", 1);
}

}  // namespace tussle
