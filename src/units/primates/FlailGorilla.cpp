#include "units/primates/FlailGorilla.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/families/PrimateTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/sounds/ImpactSounds.h"
#include "weapons/hand/DetachablePieces.h"

namespace tussle {

/// The flail's handle. Once it has dropped, the chain hangs from it instead of from the hand.
class FlailGorillaFlail final : public DetachableWeapon {
public:
  Ref<ConfigurableJoint> flailConn;

private:
  void detachExtra() override {
    // Damped, so that the dropped pair comes to rest.
    constexpr JointDrive kLoose{.spring = 0, .damper = 20};
    flailConn->setConnectedBody(&object().get<RigidBody>());
    flailConn->setDrive(kLoose);
  }
};

namespace {

constexpr Pace kWalk{.speed = 1.2f};
constexpr Pace kRun{.speed = 2.5f, .fade = 0.2f};

constexpr UnitTraits kTraits = armedApeTraits({.health = 650,
                                               .offGroundHeight = 3.5f,
                                               .idleBalance = 1000,
                                               .walkBalance = 1000,
                                               .walkSteer = {250, 4},
                                               .runBalance = 1200,
                                               .runSteer = {400, 7},
                                               .runDrive = {600, 350, 4},
                                               .attackBalance = 1500,
                                               .attackSteer = {400, 7},
                                               .recoveryForce = 4000,
                                               .walk = kWalk,
                                               .run = kRun});
constexpr Primates::Frame kFrame{};

constexpr float kHeadFade = 0.2f;
constexpr Stance kAttackStance{"LegsWalk", "ArmsAttackStance"};
constexpr float kAttackWalk = 1.2f;
constexpr std::string_view kSwing = "ArmsHit1";
constexpr float kSwingFade = 0.1f;

// Metres to the target: it starts to swing within the first, and runs again beyond the second.
constexpr float kSwingWithin = 3;
constexpr float kRunBeyond = 4;
constexpr Floor kSwingFloor{2.5f, 2};

// Shares of a turn of the swing.
constexpr float kBracedFrom = 0.2f;
constexpr float kBracedUntil = 0.7f;
constexpr float kSpinFrom = 0.3f;
constexpr float kSpinUntil = 0.6f;
constexpr Balancing kBrace = Balancing::even(6000, 20);
constexpr Steering kTurnToTarget{6000, 20};
constexpr float kSpin = -5000;
constexpr float kSpinTilt = 0.5f;

// Kilograms of the flail's head, and the drag of the spine, while it swings and while it is carried.
constexpr float kSwingingMass = 75;
constexpr float kCarriedMass = 5;
constexpr float kSwingingDrag = 10;

constexpr float kHelmetMass = 4;
constexpr float kFlailMass = 6;

}  // namespace

FlailGorilla::FlailGorilla() : Primates(kTraits, kFrame) {}

void FlailGorilla::link(Rig& rig) {
  Primates::link(rig);
  flailHead_ = rig.body("flailBall");
  helmet_ = addDetachable<HelmetFlailGorilla>(rig.object("helmet"), kHelmetMass, rig.get<Collider>("helmetBody"));
  flail_ = addDetachable<FlailGorillaFlail>(rig.object("flail"), kFlailMass, rig.get<Collider>("flailBody"));
  flail_->flailConn = rig.joint("flailBall");
  auto& clank = rig.object("flailHit").add<PunchSoundOnHit>();
  clank.punchSound = sound("hit_shield");
  clank.animal = object();
  clank.ignoredLayers = {Layer::Ground};
  // The striker meets the hit zones, which the sounding trigger does not.
  auto& blood = rig.object("flailHead").add<ImpactBloodSplash>();
  blood.animalScript = this;
  blood.bloodSplash = addBloodSplash(rig.object("flailHead"));
  rig.requireStance(kAttackStance);
  rig.requireStates("arms", {kSwing});
}

void FlailGorilla::fight(int move) {
  switch (static_cast<Fight>(move)) {
    case Fight::Enter:
      wieldFlail(false);
      runInit(kRun.fade, kRun.speed);
      restHead(kHeadFade, 0);
      setSubstate(Fight::CloseIn);
      break;
    case Fight::CloseIn: closeIn(); break;
    case Fight::Swing: swing(); break;
  }
}

void FlailGorilla::closeIn() {
  if (distanceToTarget >= kSwingWithin || !isTargetOnFloor(kSwingFloor)) return;
  takeStance(ActivityMode::ATTACK, kAttackStance, kHeadFade, kAttackWalk, 1);
  armsAnimator->crossFade(kSwing, kSwingFade);
  wieldFlail(true);
  setSubstate(Fight::Swing);
}

/// In each turn it braces, spins to swing the flail round, and turns back to the target.
void FlailGorilla::swing() {
  const float turn = armsAnimator->normalizedTime();
  const float phase = turn - std::floor(turn);
  if (phase > kBracedFrom && phase < kBracedUntil) balancing(kBrace);
  if (isUprightWithin(kSpinTilt)) {
    if (phase > kSpinFrom && phase < kSpinUntil) {
      mainRigidBody->addTorque(kUp * kSpin);
    } else {
      direction(kTurnToTarget);
    }
  }
  if (distanceToTarget > kRunBeyond || !isTargetOnFloor(kSwingFloor)) setSubstate(Fight::Enter);
}

void FlailGorilla::calmDown() {
  Primates::calmDown();
  wieldFlail(false);
}

void FlailGorilla::onDeath() {
  wieldFlail(false);
  helmet_->detach();
  flail_->detach();
}

void FlailGorilla::wieldFlail(bool isSwinging) {
  flailHead_->setMass(isSwinging ? kSwingingMass : kCarriedMass);
  mainRigidBody->setDrag(isSwinging ? kSwingingDrag : 0);
}

}  // namespace tussle
