/*
 * Sets up a mammal as its frame_ asks, takes its gaits and runs its fight by a charge, or hands
 * the step to bite(). link() looks up only what the switches of frame_ call for, and the later
 * methods test the same switches, or the reference itself, before they use it. In a charge, each
 * step measures the distance to the target and then either hooks and stiffens, or calms down and
 * keeps running. stiffenForAttack() and calmDown() share isStiff_, and the gaits and death move
 * the centres of mass.
 */
#include "units/framework/families/Mammals.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/physics/Joint.h"
#include "shell/Util.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {
namespace {

/// The health of one pair of legs. Spent, it lames that pair and nothing else: the unit stays in the battle, and its
/// own health is left as it was.
class LegPairHealth final : public IDamageTakerProcessor {
public:
  LegPairHealth(float health, JointStrengthControl& strength, std::vector<Ref<ConfigurableJoint>> joints)
      : health_(health), strength_(strength), joints_(std::move(joints)) {}

  float getDefaultInitHealth() const override { return health_; }

private:
  // Runs when the pair's own health is spent. A reference that holds no joint is passed over, so
  // the rest of the pair is still lamed.
  void processDeath() override {
    for (const Ref<ConfigurableJoint>& joint : joints_) {
      if (joint) strength_->lame(*joint);
    }
  }

  float health_;
  Ref<JointStrengthControl> strength_;
  std::vector<Ref<ConfigurableJoint>> joints_;
};

// Joined as pair, bone and side ending, so "front" and "Tibia" begin a name with "frontTibia". The
// rig must know both a joint and an object by each such name.
constexpr std::array<std::string_view, 3> kLegBones{"Tibia", "Fibula", "Foot"};

}  // namespace

// Only a reference to the frame is kept, so the frame must outlive the unit.
Mammals::Mammals(const UnitTraits& traits, const Frame& frame) : Dinosaur(traits), frame_(frame) {}

void Mammals::link(Rig& rig) {
  Dinosaur::link(rig);
  attackDrives_ = rig.driveProfile("attack");
  if (frame_.leansIntoRun) linkWeight(rig);
  if (frame_.charge) {
    for (std::string_view hook : frame_.charge->hooks) {
      // Unused places among the hooks are empty and name no state to ask for.
      if (!hook.empty()) rig.requireStates("head", {hook});
    }
  }
  // Left empty otherwise, which is how forwardDirection() knows to keep the base's direction.
  if (frame_.runsToTorsoMid) torsoMid_ = rig.object("torsoMid");
  if (frame_.bite) linkBite(rig, *frame_.bite);
  if (frame_.legPairHealth > 0) {
    linkLegPair(rig, "front");
    linkLegPair(rig, "back");
  }
}

void Mammals::linkWeight(Rig& rig) {
  // The use is the middle of the marker's name: "Run" reads backSpineRunCOG and frontSpineRunCOG.
  // Positions are local, as they are handed on to the bodies as centres of mass.
  const auto markers = [&](const std::string& use) {
    return CentresOfMass{rig.object("backSpine" + use + "COG").localPosition(),
                         rig.object("frontSpine" + use + "COG").localPosition()};
  };
  normalCOG_ = markers("Normal");
  runCOG_ = markers("Run");
  fallCOG_ = markers("Fall");
  shiftWeight(normalCOG_);
}

/// The hit zones on the pair's bodies feed the pair's health in place of the unit's.
void Mammals::linkLegPair(Rig& rig, std::string_view pair) {
  std::vector<Ref<ConfigurableJoint>> joints;
  std::vector<Object*> legs;
  for (std::string_view side : kSideEndings) {
    for (std::string_view bone : kLegBones) {
      const std::string name = std::string(pair) + std::string(bone) + std::string(side);
      joints.emplace_back(rig.joint(name));
      legs.push_back(&rig.object(name));
    }
  }
  Object& holder = object().addChild(std::string(pair) + "LegsHealth");
  // The joints are moved into the health here, so the zones below are reached through `legs`
  // instead.
  auto& health = holder.add<LegPairHealth>(frame_.legPairHealth, *jointStrengthControl, std::move(joints));
  health.animalScript = *this;
  health.bloodType = damageProcessorScript->bloodType;
  for (Object* leg : legs) {
    for (Object* zone : leg->children()) {
      if (auto* taker = zone->find<DamageTaker>()) taker->damageProcessor = health;
    }
  }
}

void Mammals::stiffenForAttack() {
  // charge() calls this in every step within reach; the flag lets the profile be applied once
  // until calmDown() clears it.
  if (isStiff_) return;
  jointStrengthControl->apply(attackDrives_);
  isStiff_ = true;
}

/// A biter's stance also gives back what its bite took: the limp legs and the open jaw.
void Mammals::calmDown() {
  jointStrengthControl->restore(attackDrives_);
  isStiff_ = false;
  if (!frame_.bite) return;
  jointStrengthControl->restore(biteDrives_);
  jawAnimator_->crossFade(frame_.bite->jawAtRest, frame_.bite->run.fade);
  // Only the aim is reset. turnHead() then brings the head back at its own rate, where clearing
  // the turn itself would make it jump.
  headAim_ = Quat{};
}

Vec3 Mammals::forwardDirection() const {
  if (!torsoMid_) return Dinosaur::forwardDirection();
  return normalized(torsoMid_->position() - chestRigidBody->position());
}

void Mammals::idleInit(float crossPhade) {
  if (frame_.bite) calmDown();
  Dinosaur::idleInit(crossPhade);
  if (frame_.leansIntoRun) shiftWeight(normalCOG_);
}

void Mammals::walkInit(float crossPhade, float walkSpeed) {
  if (frame_.bite) calmDown();
  Dinosaur::walkInit(crossPhade, walkSpeed);
  if (frame_.leansIntoRun) shiftWeight(normalCOG_);
}

void Mammals::runInit(float crossPhade, float runSpeed) {
  // This also fades the jaw to rest, so runUp() must open the jaw after it has called runInit(),
  // not before.
  if (frame_.bite) calmDown();
  Dinosaur::runInit(crossPhade, runSpeed);
  if (frame_.leansIntoRun) shiftWeight(runCOG_);
}

void Mammals::onDeath() {
  Dinosaur::onDeath();
  if (frame_.leansIntoRun) shiftWeight(fallCOG_);
}

void Mammals::processFightState() {
  // A frame with both fights bites; the charge is then not looked at.
  if (frame_.bite) return bite(*frame_.bite);
  if (!frame_.charge || !trackEnemyOrLeave()) return;
  const Charge& charge = *frame_.charge;
  switch (subStateAs<Charging>()) {
    case Charging::Enter:
      // A wait left over from an earlier charge must not delay the first hook of this one.
      nextHook_.clear();
      runInit(charge.run.fade, charge.run.speed);
      setSubstate(Charging::Charge);
      break;
    // The local `charge` hides the method of that name, hence `this->`.
    case Charging::Charge: this->charge(charge); break;
  }
  voice->processAttackSounds();
}

/// It runs on through the target, and hooks while the target stays near.
void Mammals::charge(const Charge& charge) {
  const float reach = Util::getDistance2D(enemySearcher->position(), motionTarget->position());
  whileCharging(reach);
  // Strictly nearer: with a reach of 2, a target exactly 2 away is not hooked, and a reach of 0
  // never hooks. The run is left as it is.
  if (reach < charge.reach) {
    hook(charge);
    stiffenForAttack();
    return;
  }
  nextHook_.clear();
  const std::string_view atRest = traits().stances.headAtRest();
  // This part runs in every step out of reach, so the clip and the run below are started only when
  // they are not already on; otherwise they would restart each step.
  if (headAnimator->currentState() != atRest) headAnimator->play(atRest);
  calmDown();
  if (activityMode != ActivityMode::RUN) runInit(charge.run.fade, charge.run.speed);
}

void Mammals::hook(const Charge& charge) {
  const auto drawn = [&] {
    // The draw stops at the first empty place, so the named hooks must come first. With two names
    // and then an empty one, the index is drawn from the first two.
    const auto end = std::ranges::find(charge.hooks, std::string_view{});
    return *std::next(charge.hooks.begin(), gameRandom().below(0, static_cast<int>(end - charge.hooks.begin())));
  };
  // Without a redraw time only the first hook is used, and it is played again once the animator
  // has left its state.
  if (!charge.redraw) {
    if (headAnimator->currentState() != charge.hooks[0]) headAnimator->play(charge.hooks[0]);
  } else if (nextHook_.tryStart(charge.redraw->draw())) {
    headAnimator->crossFade(drawn(), charge.fade);
  }
}

void Mammals::shiftWeight(const CentresOfMass& centres) {
  mainRigidBody->setCenterOfMass(centres.back);
  chestRigidBody->setCenterOfMass(centres.front);
}

}  // namespace tussle
