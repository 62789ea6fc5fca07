/*
 * Builds a jointed arm and strikes with it by pushing its bodies with timed forces while its
 * joints switch to other drives. `process` moves it between states: idle without an enemy, ready
 * with one, striking for a set time, and holding while its hook pierces. `startStrike` sets the
 * clock, drives and target that `strike` works with, and `endStrike` or `hold` undoes them. The
 * state also decides which target is returned and whether the root may aim.
 */
#include "weapons/mounted/JointedLimb.h"

#include "content/creatures/CreatureDefinition.h"
#include "content/models/Models.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"

namespace tussle {
namespace {

/// Arms hold hard, whatever they weigh.
constexpr float kMaximumForce = 1e9;
constexpr JointDrive kDriveDead{4, 1, kMaximumForce};
/// Degrees either way that the shoulder may turn: all but straight back into the host.
constexpr float kShoulderLimit = 177;

}  // namespace

JointedLimb& JointedLimb::build(Object& root, const Kind& kind, const Look& look) {
  auto& limb = root.add<JointedLimb>(kind);
  limb.dropsOff = kind.dropsOff;
  if (kind.dropsOff) {
    limb.deadMassDivisor = 1;
  } else {
    limb.deadDrive = kDriveDead;
  }
  const Rig& rig = limb.addCreatureBodies(creatureDefinition(kind.creature), kMaximumForce);
  rig.skin().model = modelMesh(look.model);
  limb.addSearcher(limb.bodies.front()->object());
  limb.weapon_ = rig.object("weapon");
  if (kind.hook) {
    limb.hook_ = limb.armHook(*limb.weapon_, *kind.hook);
    limb.liveParts.emplace_back(limb.weapon_);
  }
  limb.pullFrom_ = rig.object("pullFrom");
  limb.pullAt_ = rig.object("pullAt");

  ConfigurableJoint& shoulder = static_cast<ConfigurableJoint&>(*limb.hostJoint);
  shoulder.setLinearMotion(JointMotion::Locked, JointMotion::Locked, JointMotion::Locked);
  shoulder.setAngularLimits({-kShoulderLimit, kShoulderLimit}, {-kShoulderLimit, kShoulderLimit},
                            {-kShoulderLimit, kShoulderLimit});
  const JointDrive normal{kind.normalDrive.spring, kind.normalDrive.damper, kMaximumForce};
  shoulder.setDrive(normal);
  // Kept because `earlyInit` and `aimRoot` set the shoulder's target again, starting from this
  // lean.
  limb.rest_ = angleAxis(look.lean, kForward);
  shoulder.setTargetRotation(limb.rest_);
  // The creature must bring a body with a joint for each entry, in the order of `strikeDrives`,
  // which shares this index.
  for (int i = 0; i < std::ssize(limb.joints_); ++i) {
    limb.joints_[i] = limb.bodies[i]->object().get<ConfigurableJoint>();
    limb.joints_[i]->setDrive(normal);
  }
  return limb;
}

void JointedLimb::earlyInit() {
  MountedPart::earlyInit();
  // The joint to the host was made with the template; its drive is scaled with the others'.
  static_cast<ConfigurableJoint&>(*hostJoint).setTargetRotation(rest_);
}

void JointedLimb::process() {
  aimRoot();
  const bool hasEnemy = static_cast<bool>(enemySearcherScript->closestEnemy);
  // Runs before the hold check, so a hook that pierces during this strike is held at once. A
  // strike that times out here falls through and may be followed by a new one in the same call.
  if (state_ == State::Striking) strike();
  if (isHolding()) return hold();
  if (state_ == State::Striking) return;
  if (!hasEnemy) {
    state_ = State::Idle;
    return;
  }
  state_ = State::Ready;
  const float reach = kind_.reach * scale1D();
  if (!nextStrike_.isOver() || !target()) return;
  if (distance(target()->position(), bodies.front()->position()) < reach) startStrike();
}

Object* JointedLimb::target() const {
  if (kind_.locksTarget && state_ == State::Striking) return lockedTarget_.get();
  if (!enemySearcherScript->closestEnemy || !enemySearcherScript->closestDamagePoint) return nullptr;
  return &enemySearcherScript->getTargetPoint(kind_.bigEnemyMass);
}

void JointedLimb::startStrike() {
  // The pause counts from the strike's start: with a pause of 3 s and a strike of 1 s, 2 s remain
  // afterwards.
  nextStrike_.start(kind_.pause.draw());
  // Must come before the state changes: from then on, a kind that locks its target gets
  // `lockedTarget_` back from `target()`. The caller has checked that there is a target.
  lockedTarget_ = *target();
  state_ = State::Striking;
  timeInStrike_ = 0;
  setStrength(true);
}

void JointedLimb::strike() {
  timeInStrike_ += deltaTime();
  if (!kind_.hook) weapon_->setActive(timeInStrike_ >= kind_.weaponOn && timeInStrike_ < kind_.weaponOff);
  // An enemy that has gone since the strike began is not chased: the arm swings on by itself.
  if (const Object* aim = target()) {
    for (const Push& each : kind_.pushes) {
      if (timeInStrike_ >= each.from && timeInStrike_ < each.until) push(each, aim->position());
    }
  }
  if (timeInStrike_ > kind_.strikeLength) endStrike();
}

void JointedLimb::endStrike() {
  // A strike may end before `weaponOff`, which would leave the weapon on.
  if (!kind_.hook) weapon_->setActive(false);
  setStrength(false);
  lockedTarget_ = {};
  state_ = enemySearcherScript->closestEnemy ? State::Ready : State::Idle;
}

bool JointedLimb::isHolding() const {
  return hook_ && hook_->isPiercing();
}

/// Whatever it was doing, a limb whose hook has pierced stops pulling and holds on.
void JointedLimb::hold() {
  if (state_ != State::Holding) {
    setStrength(false);
    lockedTarget_ = {};
    state_ = State::Holding;
  }
  // Restarted on every call while the hook holds, so the rearm time counts from its release.
  nextStrike_.start(kind_.rearm.draw());
}

void JointedLimb::push(const Push& push, const Vec3& target) const {
  RigidBody& body = *bodies[push.body];
  const float force = push.force * scale3D();
  switch (push.pull) {
    case Pull::AtTarget:
      return body.addForceAtPosition(normalized(target - pullFrom_->position()) * force, pullAt_->position());
    case Pull::Up: return body.addForceAtPosition(kUp * force, body.position());
    case Pull::BackFromTarget:
      return body.addForceAtPosition(normalized(body.position() - target) * force, body.position());
  }
}

/// A strike keeps the aim that it began with.
void JointedLimb::aimRoot() {
  if (kind_.aimRate <= 0 || state_ == State::Striking) return;
  const Object* aim = state_ == State::Ready ? target() : nullptr;
  // The turn from the limb's upright to the target, in the part's own space; without a target,
  // back to no turn.
  const Quat wanted =
      aim ? fromToRotation(kUp, object().toLocalDirection(aim->position() - bodies.front()->position())) : Quat{};
  // It returns at half the rate: at 90 degrees a second and a step of 0.02 s, 1.8 degrees towards
  // a target but 0.9 back.
  const float most = (aim ? kind_.aimRate : kind_.aimRate / 2) * kDegreesToRadians * deltaTime();
  const float apart = glm::angle(glm::inverse(aim_) * wanted);
  // The first case also keeps `most / apart` from dividing by zero once the aim is reached.
  aim_ = apart <= most ? wanted : glm::slerp(aim_, wanted, most / apart);
  // A joint's target is the turn of its connected body from its own.
  static_cast<ConfigurableJoint&>(*hostJoint).setTargetRotation(rest_ * glm::conjugate(aim_));
}

void JointedLimb::setStrength(bool striking) const {
  const auto scaled = [this](const JointDrive& drive) {
    return JointDrive{drive.spring * scale3D(), drive.damper * scale3D(), kMaximumForce};
  };
  for (int i = 0; i < std::ssize(joints_); ++i) {
    joints_[i]->setDrive(scaled(striking ? kind_.strikeDrives[i] : kind_.normalDrive));
  }
}

void JointedLimb::deactivateExtra() {
  destroy(weapon_);
}

}  // namespace tussle
