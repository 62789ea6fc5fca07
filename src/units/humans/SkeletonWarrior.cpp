#include "units/humans/SkeletonWarrior.h"

#include <fmt/format.h>

#include "engine/physics/Joint.h"
#include "shell/Util.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "weapons/hand/DetachablePieces.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kSkeletonWarrior);

/// Every stance fades in this long, whatever it is asked.
constexpr float kStanceFade = 0.3f;
constexpr float kHeadFade = 0.3f;
constexpr float kRunSpeed = 5;
constexpr float kAttackRunSpeed = 3.5f;
/// Level metres within which he hacks at an enemy on his floor.
constexpr float kHackWithin = 2;
constexpr Floor kHackFloor{1.5f, 1.5f};
/// Presses him down onto his feet while he hacks.
constexpr Vec3 kHackPress{0, -100, 0};
constexpr RandomRange kStrikePace{0.7f, 0.85f};
constexpr std::array<std::string_view, 4> kStrikes{"ArmsSwordStrike1", "ArmsSwordStrike2", "ArmsSwordStrike3",
                                                   "ArmsSwordStrike4"};

constexpr float kLimbCheckPeriod = 1;
/// Newtons at which a leg or the left arm comes off at the joint that the check watches.
constexpr float kLimbBreakForce = 4000;

constexpr float kSwordDamage = 33;
constexpr float kSwordMass = 0.4f;
constexpr float kShieldMass = 0.5f;
constexpr float kHelmetMass = 0.3f;

/// The joints that let go at death, and the bones that then lie loose as pieces of their own.
constexpr std::array<std::string_view, 9> kFallingApart{"tibiaL",    "fibulaL",   "tibiaR",    "fibulaR",   "upperArmL",
                                                        "lowerArmL", "upperArmR", "lowerArmR", "upperSpine"};
constexpr std::array<std::string_view, 4> kLoosePieces{"handL", "handR", "footL", "footR"};
constexpr float kPieceMass = 0.5f;
constexpr float kPieceDrag = 0.1f;
constexpr float kPieceAngularDrag = 0.05f;
constexpr float kDieVolume = 0.5f;
constexpr float kDieBlend = 0.7f;

}  // namespace

SkeletonWarrior::SkeletonWarrior() : Humans(kTraits) {}

void SkeletonWarrior::link(Rig& rig) {
  Humans::link(rig);
  rig_ = rig;
  auto& sword = addPiece<Sword>(rig.object("sword"), kSwordMass, &rig.get<Collider>("swordBody"));
  sword.damagingParts = rig.object("swordEdges");
  addBlade(*sword.damagingParts, rig.body("handR"), kSwordDamage);
  addPiece<Shield>(rig.object("shield"), kShieldMass, &rig.get<Collider>("shieldBody"));
  addPiece<Helmet>(rig.object("helmet"), kHelmetMass, &rig.get<Collider>("helmetBody"));
  const auto limb = [&](std::string_view upper, std::string_view lower) {
    rig.joint(upper).setBreakForce(kLimbBreakForce);
    return Limb{.joint = rig.joint(upper),
                .lowerJoint = rig.joint(lower),
                .aimPoint = rig.object(fmt::format("{}Aim", upper)),
                .zones = {rig.get<DamageTaker>(fmt::format("{}Zone", upper)),
                          rig.get<DamageTaker>(fmt::format("{}Zone", lower))}};
  };
  limbs_ = {limb("tibiaL", "fibulaL"), limb("tibiaR", "fibulaR"), limb("upperArmL", "lowerArmL")};
  rig.requireStates("arms", kStrikes);
}

void SkeletonWarrior::idleInit(float /*crossPhade*/) {
  Humans::idleInit(kStanceFade);
}

void SkeletonWarrior::walkInit(float /*crossPhade*/, float walkSpeed) {
  Humans::walkInit(kStanceFade, walkSpeed);
}

void SkeletonWarrior::runInit(float /*crossPhade*/, float runSpeed) {
  Humans::runInit(kStanceFade, runSpeed);
}

void SkeletonWarrior::attackInit(float runSpeed) {
  takeStance(ActivityMode::ATTACK, {.legs = traits().stances.run.legs}, kStanceFade, runSpeed, 1);
  armsAnimator->speed = 1;
}

void SkeletonWarrior::processFightState() {
  if (!trackEnemyOrLeave()) return;
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      restHead(kHeadFade);
      setSubstate(Fight::Close);
      break;
    case Fight::Close:
      if (distanceToTarget < kHackWithin && RagdollAnimal::isTargetOnFloor(kHackFloor)) {
        hack();
      } else {
        runInit(kStanceFade, kRunSpeed);
        setJointNormalStrength();
      }
      break;
  }
  voice->processAttackSounds(1);
}

/// A new stroke begins at its pace whether or not the last has played out.
void SkeletonWarrior::hack() {
  attackInit(kAttackRunSpeed);
  setJointAttackStrength();
  mainRigidBody->addForce(kHackPress);
  if (nextStrike_.isOver()) {
    nextStrike_.start(kStrikePace.draw());
    armsAnimator->play(gameRandom().pick(kStrikes));
  }
}

void SkeletonWarrior::extraFixedUpdateProcessing() {
  if (!nextLimbCheck_.isOver()) return;
  nextLimbCheck_.start(kLimbCheckPeriod);
  checkLimbs();
}

/// A limb once lost stays lost: its aim point never comes back.
void SkeletonWarrior::checkLimbs() {
  for (Limb& limb : limbs_) {
    if (limb.joint || !limb.aimPoint) continue;
    std::erase(animalInfo->damagePositions, limb.aimPoint);
    for (const Ref<DamageTaker>& zone : limb.zones) {
      if (zone) zone->deactivate();
    }
    destroy(limb.lowerJoint);
    limb.aimPoint = {};
  }
}

void SkeletonWarrior::onDeath() {
  Util::playOneOf(dieSound_, mainRigidBody->position(), kDieVolume, kDieBlend);
  scatterBones();
}

/// The joints let go, the skull stays on the chest, and the hands and feet come off as light pieces of their own.
void SkeletonWarrior::scatterBones() {
  // A limb knocked off in life has lost its joints already.
  const auto letGo = [&](std::string_view bone) { destroy(rig_->object(bone).find<ConfigurableJoint>()); };
  for (const std::string_view bone : kFallingApart) letGo(bone);
  Object& head = rig_->object("head");
  letGo("head");
  destroy(rig_->body("head"));
  head.setParent(&chestRigidBody->object());
  for (const std::string_view bone : kLoosePieces) {
    letGo(bone);
    RigidBody& piece = rig_->body(bone);
    piece.setMass(kPieceMass);
    piece.setDrag(kPieceDrag);
    piece.setAngularDrag(kPieceAngularDrag);
    piece.object().setParent(&object());
  }
}

}  // namespace tussle
