/*
 * Runs a mounted gun: it chooses a point on its nearest enemy, turns towards that by a joint or
 * two handles, and fires once timers, range and angle allow. process() moves between the states
 * and calls the subclass's hooks as they change. Range, aim error and line of sight are measured
 * from the muzzle, which must be set beforehand, as must the joint or handles. The handles'
 * rotations are written from the pitch and yaw kept here.
 */
#include "weapons/mounted/Turret.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "weapons/common/Shooter.h"

namespace tussle {

Vec3 Turret::targetPoint() const {
  const auto& enemy = enemySearcherScript->closestEnemy;
  if (!enemy) return muzzle->position() + muzzle->forward();
  const Vec3 aim = enemySearcherScript->getTargetPoint(kind_.bigEnemyMass).position();
  if (!kind_.seeksOpenPoint || isOpen(aim)) return aim;
  for (const Ref<Object>& point : enemy->damagePositions) {
    if (point && isOpen(point->position())) return point->position();
  }
  // With no open point it still aims at the usual one, so a blocked view does not hold its fire.
  return aim;
}

bool Turret::isOpen(const Vec3& point) const {
  const Vec3 way = point - muzzle->position();
  const auto hit = raycast({muzzle->position(), normalized(way)}, length(way), kShotLayers);
  // A ray that meets nothing before the point counts as open too.
  return !hit || Shooter(*animalScript).enemyZone(*hit->collider);
}

RigidBody& Turret::turnOnJoint(Object& turning, float mass, const JointDrive& drive, const Vec3& size,
                               const Vec3& center) {
  turning.setLayer(Layer::Weapon);
  turning.add<BoxCollider>(size, center);
  RigidBody& body = turning.add<RigidBody>(mass);
  bodies.emplace_back(body);
  aimJoint = turning.add<ConfigurableJoint>();
  aimJoint->setDrive(drive);
  hostJoint = aimJoint;
  muzzle = turning;
  addSearcher(turning);
  addOutline(turning, size, center);
  return body;
}

void Turret::process() {
  step();
  const bool hasEnemy = static_cast<bool>(enemySearcherScript->closestEnemy);
  if (state_ == State::Resting) {
    turnToRest();
    if (!hasEnemy) return;
    state_ = State::Aiming;
    // Drawn only by a kind that has one, so that the others leave the game's random numbers alone.
    if (kind_.startDelay.max > 0) startDelay_.start(kind_.startDelay.draw());
    return wake();
  }
  if (!hasEnemy) {
    // The exchange yields the state being left, so ceaseFire runs just for a stream in progress,
    // and before sleep.
    if (std::exchange(state_, State::Resting) == State::Firing) ceaseFire();
    return sleep();
  }

  const Vec3 target = targetPoint();
  aimAt(target);
  if (state_ == State::Firing) {
    // The stream is held by its own angle: opening at 5 degrees and ceasing at 10, it would
    // survive a drift to 7.
    if (aimError(target) <= kind_.ceaseFireAngle && isInRange(target)) return;
    state_ = State::Aiming;
    return ceaseFire();
  }
  // The reload carries over when an enemy is lost, so taking a new one does not shorten it.
  if (!startDelay_.isOver() || !reload_.isOver()) return;
  if (aimError(target) >= kind_.openFireAngle || !isInRange(target) || !isReady(target)) return;
  if (kind_.fire == Fire::Stream) {
    state_ = State::Firing;
  } else {
    reload_.start(kind_.reload.draw());
  }
  fire();
}

float Turret::aimError(const Vec3& target) const {
  return angleBetween(muzzle->forward(), target - muzzle->position());
}

bool Turret::isInRange(const Vec3& target) const {
  return distance(muzzle->position(), target) < kind_.range * (kind_.rangeScales ? scale1D() : 1);
}

void Turret::aimAt(const Vec3& target) {
  if (kind_.turning == Turning::Joint) {
    // In the part's own frame, so that it stays level with its stand on whichever side of the host that is.
    const Quat aim = lookRotation(object().toLocalDirection(target - aimJoint->position()));
    return aimJoint->setTargetRotation(glm::conjugate(aim));
  }
  // The pitch brings the target into the plane in which the barrels yaw, on whichever side of it is nearer: a target
  // behind the gun is met by yawing round, which a pitch of more than 90 degrees could not do.
  const Vec3 fromPitch = pitchHandle->toLocalPoint(target);
  // Positive pitch tips the front down and the rear up. A target at y 1, z -2 asks for about +27
  // degrees; at z 2, for -27.
  const float below = fromPitch.z < 0 ? fromPitch.y : -fromPitch.y;
  turnHandles(pitch_ + turnTowards(below, std::abs(fromPitch.z)), yaw_);
  // Measured after the new pitch is applied, because the yaw handle rides on the pitch handle.
  const Vec3 fromYaw = yawHandle->toLocalPoint(target);
  turnHandles(pitch_, yaw_ + turnTowards(fromYaw.x, fromYaw.z));
}

void Turret::turnToRest() {
  if (kind_.turning != Turning::Handles || (pitch_ == 0 && yaw_ == 0)) return;
  const float step = kind_.restSpeed * deltaTime();
  turnHandles(moveTowards(pitch_, 0, step), moveTowards(yaw_, 0, step));
}

void Turret::turnHandles(float pitch, float yaw) {
  pitch_ = std::clamp(pitch, -kind_.mostPitch, kind_.mostPitch);
  yaw_ = angleDifference(0, yaw);
  pitchHandle->setLocalRotation(angleAxis(pitch_, kRight));
  yawHandle->setLocalRotation(fromYaw(yaw_));
}

float Turret::turnTowards(float aside, float ahead) const {
  const float step = kind_.turnSpeed * deltaTime();
  // At 90 degrees a second and 0.02 s a step, a target 30 degrees off is approached by 1.8.
  return std::clamp(std::atan2(aside, ahead) * kRadiansToDegrees, -step, step);
}

}  // namespace tussle
