/*
 * Gives a creature four hidden spikes that come out, strike one at a time and withdraw when left
 * idle. mount builds them, and spikeHit drives them: it shows hidden spikes, strikes with shown
 * ones once the gap has passed, and pulls the body towards the target for a while after a strike.
 * Animators move the sleeves and spikes, triggers on the points deal the damage, and a guard
 * beside each point swaps it for a solid box when it meets a shield. Hiding runs on a deadline
 * that showSpikes and strike set and fixedUpdate checks.
 */
#include "weapons/mounted/SteelRhinoSpike.h"

#include <string>
#include <vector>

#include "content/creatures/CreatureDefinition.h"
#include "content/sounds/Sounds.h"
#include "engine/animation/Animator.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/kit/Rig.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {
namespace {

// The order matters: a mount's index also picks its lean, SpikerContOut1 to 4, and the two mounts
// of a pair mirror each other's sideways angle.
constexpr std::array<std::string_view, SteelRhinoSpike::kSpikes> kMounts{"spikeMountR1", "spikeMountL1", "spikeMountR2",
                                                                         "spikeMountL2"};
/// Metres along the spike: where its point begins and ends, when it is out.
constexpr float kPointFrom = 0.2f;
constexpr float kPointTo = 0.7f;
constexpr float kPointRadius = 0.09f;
/// How deep a hidden spike lies in its sleeve, and how far a strike thrusts it.
constexpr Vec3 kHidden{0, -0.42f, 0};
constexpr Vec3 kThrust{0, 0.3f, 0};

constexpr float kSoundVolume = 0.7f;
constexpr float kSoundBlend = 0.7f;
constexpr float kHitVolume = 0.2f;
constexpr float kHitBlend = 0.5f;
/// Seconds between hits, and between clangs.
constexpr float kHitGap = 0.5f;

// SpikerHide holds a single pose, so the withdrawal itself comes from the cross-fade in
// hideSpikes. A strike is fully out from 0.12 to 0.2 s and back at 0.5.
const Clips& spikeClips() {
  static const Clips clips = makeClips({
      Clip("SpikerHide", 0.3f).position("spike", {{0, kHidden}}),
      Clip("SpikerShow", 0.3f).position("spike", {{0, kHidden}, {0.3f, Vec3(0), Ease::Out}}),
      Clip("SpikerHit", 0.5f)
          .position("spike", {{0, Vec3(0)}, {0.12f, kThrust, Ease::Out}, {0.2f, kThrust}, {0.5f, Vec3(0)}})
          .exitTo("SpikerShow"),
  });
  return clips;
}

/// Each sleeve leans its spike a different way towards the front, so that the four fan out.
const Clips& sleeveClips() {
  const auto leaning = [](std::string name, const Vec3& degrees) {
    return Clip(std::move(name), 0.5f).rotation("sleeve", {{0, Quat{}}, {0.5f, fromEuler(degrees), Ease::Out}});
  };
  static const Clips clips = makeClips({
      Clip("SpikerContIdle", 0.5f).rotation("sleeve", {{0, Quat{}}}),
      leaning("SpikerContOut1", {40, 0, 10}),
      leaning("SpikerContOut2", {40, 0, -10}),
      leaning("SpikerContOut3", {25, 0, 15}),
      leaning("SpikerContOut4", {25, 0, -15}),
  });
  return clips;
}

// Index 0 gives 1; showSpikes relies on this to match the clip names.
std::string numbered(std::string_view stem, int index) {
  return std::string(stem) + std::to_string(index + 1);
}

}  // namespace

void SteelRhinoSpikeHit::onTriggerEnter(Collider& other) {
  // The host's own parts are passed over, or the spikes would hurt the creature that carries them.
  if (!animalScript || other.object().isUnder(animalScript->object())) return;
  DamageTaker* zone = other.object().find<DamageTaker>();
  if (!zone) {
    if (nextMetalSound_.tryStart(kHitGap)) Util::playOneOf(sound("hit_metal"), position(), kHitVolume, kHitBlend);
    return;
  }
  // Further entries within 0.5 s of a hit do no damage. A flesh hit also silences the clang for
  // that time, but a clang does not hold back a hit.
  if (!nextFleshHit_.tryStart(kHitGap)) return;
  nextMetalSound_.start(kHitGap);
  Util::playOneOf(sound("stab"), position(), kHitVolume, kHitBlend);
  if (blood) blood->startBloodFlow(zone->getBloodType(), kHitGap);
  if (headRigidBody) zone->dealDirectDamage(hitDamage, *headRigidBody, animalScript);
}

void SteelRhinoSpikeBlockDetection::onTriggerEnter(Collider& other) {
  constexpr float kBlockTime = 1;
  if (other.object().layer() != static_cast<int>(Layer::Shield) || isBlocked_) return;
  isBlocked_ = true;
  blocked_.start(kBlockTime);
  blockerCollider->setEnabled(true);
  hitObject->setActive(false);
}

// Time alone ends a block: shields that enter meanwhile do not prolong it, and one must enter the
// guard afresh to start another.
void SteelRhinoSpikeBlockDetection::fixedUpdate() {
  if (!isBlocked_ || !blocked_.isOver()) return;
  isBlocked_ = false;
  blockerCollider->setEnabled(false);
  hitObject->setActive(true);
}

Ref<SteelRhinoSpike> SteelRhinoSpike::mount(Rig& rig, IAnimal& owner) {
  // The first mount speaks for all four: a creature without it gets no spikes, and one that has it
  // needs the rest too.
  if (!rig.definition().findPart(kMounts[0])) return {};
  auto& spikes = owner.object().add<SteelRhinoSpike>();
  for (int i = 0; i < kSpikes; ++i) spikes.addSpike(rig.object(kMounts[i]), i, owner);
  return spikes;
}

void SteelRhinoSpike::addSpike(Object& mount, int index, IAnimal& owner) {
  addJointedModel(mount, "weapons/rhinoSpike");
  Object& sleeve = *mount.findDescendant("sleeve");
  Object& spike = *mount.findDescendant("spike");
  Spike& it = spikes_[index];
  it.sleeve = mount.add<Animator>(sleeveClips(), AnimatorClock::PhysicsStep);
  // This animator sits on the sleeve, so the spike's thrust follows the sleeve's lean.
  it.spike = sleeve.add<Animator>(spikeClips(), AnimatorClock::PhysicsStep);
  it.body = *Util::getRigidBody(mount);
  it.pullPosition = spike.addChild(numbered("spikePull", index), Pose{kUp * kPointTo});

  Object& point = spike.addChild(numbered("spikePoint", index));
  point.setLayer(Layer::Striker);
  auto& trigger = point.add<CapsuleCollider>(kUp * kPointFrom, kUp * kPointTo, kPointRadius);
  trigger.setTrigger(true);
  auto& hit = point.add<SteelRhinoSpikeHit>();
  hit.headRigidBody = *it.body;
  hit.animalScript = owner;
  hit.blood = addBloodSplash(point);

  // A sibling of the point, not its child, so that it stays on to end the block while the point is
  // off. Its radius of 0.135 against 0.09 lets a shield meet it first.
  Object& guard = spike.addChild(numbered("spikeGuard", index));
  guard.setLayer(Layer::Sensor);
  guard.add<CapsuleCollider>(kUp * kPointFrom, kUp * kPointTo, kPointRadius * 1.5f).setTrigger(true);
  auto& blocker = spike.add<BoxCollider>(Vec3{0.12f, kPointTo, 0.12f}, kUp * (kPointTo / 2));
  blocker.setEnabled(false);
  auto& block = guard.add<SteelRhinoSpikeBlockDetection>();
  block.blockerCollider = blocker;
  block.hitObject = point;
}

void SteelRhinoSpike::spikeHit(const Vec3& target) {
  constexpr float kStrikeGap = 0.5f;
  if (!spikesOut_) {
    showSpikes();
  } else if (now() > nextTimeCanHit_) {
    nextTimeCanHit_ = now() + kStrikeGap;
    strike();
  }
  pull(target);
}

void SteelRhinoSpike::showSpikes() {
  constexpr float kFirstStrike = 0.8f;
  constexpr float kHideUnstruck = 4;
  Util::playOneOf(sound("spikes_out"), position(), kSoundVolume, kSoundBlend);
  for (int i = 0; i < kSpikes; ++i) {
    spikes_[i].spike->crossFade("SpikerShow", 0.3f);
    spikes_[i].sleeve->crossFade(numbered("SpikerContOut", i), 0.5f);
  }
  spikesOut_ = true;
  nextTimeCanHit_ = now() + kFirstStrike;
  // A strike may come after 0.8 s; with none, the spikes hide after 4.
  hideAfter(kHideUnstruck);
}

/// Never with one of the spikes of the last two strikes.
void SteelRhinoSpike::strike() {
  constexpr float kHideAfterStrike = 3;
  // At least two of the four remain: after spikes 0 and 2 the choice is 1 or 3.
  std::vector<int> candidates;
  for (int i = 0; i < kSpikes; ++i) {
    if (i != lastHit1_ && i != lastHit2_) candidates.push_back(i);
  }
  lastHit2_ = lastHit1_;
  lastHit1_ = gameRandom().pick(candidates);
  Spike& spike = spikes_[lastHit1_];
  // Opens the window in which pull uses this spike.
  spike.hitTime = now();
  spike.spike->play("SpikerHit");
  hideAfter(kHideAfterStrike);
}

void SteelRhinoSpike::hideSpikes() {
  Util::playOneOf(sound("spikes_hide"), position(), kSoundVolume, kSoundBlend);
  for (Spike& spike : spikes_) {
    spike.spike->crossFade("SpikerHide", 0.3f);
    spike.sleeve->crossFade("SpikerContIdle", 0.5f);
  }
  spikesOut_ = false;
  // Otherwise fixedUpdate would hide them again, sound and all, at each step.
  hideAt_ = kNever;
}

/// The first spike that struck between 0.5 and 1 s ago.
void SteelRhinoSpike::pull(const Vec3& target) {
  constexpr float kPullFrom = 0.5f;
  constexpr float kPullUntil = 1;
  constexpr float kPull = 1000;
  // A strike at 10 s pulls between 10.5 and 11 s. The force acts at the tip, so it can turn the
  // body as well as draw it.
  for (Spike& spike : spikes_) {
    if (now() <= spike.hitTime + kPullFrom || now() >= spike.hitTime + kPullUntil) continue;
    const Vec3 at = spike.pullPosition->position();
    spike.body->addForceAtPosition(normalized(target - at) * kPull, at);
    return;
  }
}

void SteelRhinoSpike::fixedUpdate() {
  if (now() > hideAt_) hideSpikes();
}

}  // namespace tussle
