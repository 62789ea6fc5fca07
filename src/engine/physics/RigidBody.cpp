/*
 * Keeps a body's settings and passes them to the `physics::Body` that it owns. Velocities, forces
 * and drag are written straight to that body, while pose, centre of mass and mass are queued and
 * worked out in `sync`. The stages run in order: place, then shape of mass, then mass, since
 * inertia needs the shape and an inherited floor needs the giver's shape too. Getters that depend
 * on queued values call `catchUp` first, so work run by `changeInOrder` may not use them.
 */
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/CollisionGroup.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/dynamics/Link.h"
#include "engine/physics/dynamics/MassShape.h"
#include "engine/scene/Object.h"

namespace tussle {
namespace {

constexpr int kFirstId = 1'000'000;
// Keeps divisions by mass finite, since a mass of 0 is accepted.
constexpr float kLeastMass = 1e-4f;  // kg
constexpr float kCorpseInertiaFactor = 3;

// Ids run from 1,000,000 to 2,000,999,999 before they repeat, which still fits an `int`.
int nextId() {
  static unsigned count = 0;
  return kFirstId + static_cast<int>(count++ % 2'000'000'000);
}

float largestMoment(const Mat3& inertia) {
  return std::max({inertia[0][0], inertia[1][1], inertia[2][2]});
}

}  // namespace

// `setMass` queues nothing here, as the component is not awake yet. `onEnable` leads to the first
// mass sync.
RigidBody::RigidBody(float mass) : body_(std::make_unique<physics::Body>()), id_(nextId()) {
  body_->owner = this;
  setMass(mass);
}

RigidBody::~RigidBody() = default;

Quat RigidBody::rotation() const {
  return object().rotation();
}

Vec3 RigidBody::velocity() const {
  return body_->velocity;
}

void RigidBody::setVelocity(const Vec3& velocity) {
  // Setting the same velocity again returns early, so it does not keep a resting body awake.
  if (!accept(isSound(velocity), "velocity") || kinematic_ || velocity == body_->velocity) return;
  body_->velocity = velocity;
  rouse(*body_);
}

Vec3 RigidBody::angularVelocity() const {
  return body_->spin;
}

void RigidBody::setAngularVelocity(const Vec3& velocity) {
  if (!accept(isSound(velocity), "angular velocity") || kinematic_ || velocity == body_->spin) return;
  body_->spin = velocity;
  rouse(*body_);
}

bool RigidBody::isSleeping() const {
  catchUp();
  // A body without a cluster counts as awake.
  return body_->cluster && !body_->cluster->awake;
}

void RigidBody::addForce(const Vec3& force) {
  if (!accept(isSound(force), "force") || kinematic_ || !isRunning() || force == Vec3(0)) return;
  body_->force += force;
  rouse(*body_);
}

void RigidBody::addForceAtPosition(const Vec3& force, const Vec3& worldPoint) {
  if (!accept(isSound(force) && isSound(worldPoint), "force at a point")) return;
  addForce(force);
  // A force of 10 N along y, 2 m along x from the centre, gives a torque of 20 N·m about z.
  addTorque(cross(worldPoint - worldCenterOfMass(), force));
}

void RigidBody::addTorque(const Vec3& torque) {
  if (!accept(isSound(torque), "torque") || kinematic_ || !isRunning() || torque == Vec3(0)) return;
  body_->torque += torque;
  rouse(*body_);
}

void RigidBody::setMass(float mass) {
  if (!accept(isAmount(mass), "mass") || mass == mass_) return;
  // Going from 10 kg to 2 kg scales pending force and torque by 0.2. The old mass is above 0 here,
  // so the division holds. A gain in mass leaves them as they are.
  if (mass < mass_) {
    forgetImpulses(*body_);
    // What was added for this step was reckoned for the heavier body, as a push by its weight is.
    const float share = mass / mass_;
    body_->force *= share;
    body_->torque *= share;
  }
  mass_ = mass;
  queue(kMass);
}

// Walks the links outwards from this body, with `found` as both the queue and the record of
// visits. It starts no further body once `enough` is reached, so a result at or above `enough` may
// be less than the whole. Bodies that are not dynamic add nothing and end the walk there.
float RigidBody::heldMass(float enough) const {
  float held = mass_;
  std::vector<const physics::Body*> found{body_.get()};
  for (std::size_t next = 0; next < found.size() && held < enough; ++next) {
    for (const physics::Link* link : found[next]->links) {
      const physics::Body& other = link->otherThan(*found[next]);
      if (!other.isDynamic() || std::ranges::find(found, &other) != found.end()) continue;
      found.push_back(&other);
      held += other.owner->mass();
    }
  }
  return held;
}

void RigidBody::setWeightlessMass(float mass) {
  if (!accept(isAmount(mass), "weightless mass") || mass == weightlessMass_) return;
  weightlessMass_ = mass;
  queue(kMass);
}

Vec3 RigidBody::worldCenterOfMass() const {
  catchUp();
  return object().pose() * body_->localCenter;
}

void RigidBody::setCenterOfMass(const Vec3& localPoint) {
  if (!accept(isSound(localPoint), "center of mass")) return;
  // From now on the centre of the colliders is ignored. The point is unscaled; `syncShapeOfMass`
  // applies the object's scale.
  hasOwnCenter_ = true;
  ownCenter_ = localPoint;
  queue(kShapeOfMass);
}

float RigidBody::inertia() const {
  catchUp();
  return mass_ * roundInertiaPerKg();
}

void RigidBody::setInertiaFloor(float moment) {
  if (!accept(isAmount(moment), "inertia floor")) return;
  inertiaKind_ = Inertia::Floored;
  // Stored per kilogram, so the floor follows later changes of mass: 6 kg·m² on 3 kg is 2 per kg,
  // and makes 10 at 5 kg.
  floorPerKg_ = moment / std::max(mass_, kLeastMass);
  floorGiver_ = nullptr;
  queue(kMass);
}

void RigidBody::inheritInertiaFloor(RigidBody& parent, float share) {
  if (!accept(isAmount(share), "share of inertia")) return;
  // Must come before the giver is set, because it clears `floorGiver_`. It also queues the mass
  // stage, where the floor is taken from the parent.
  setInertiaFloor(0);
  floorGiver_ = parent;
  floorShare_ = share;
}

void RigidBody::useCorpseInertia() {
  setInertiaFloor(0);
  // Has to follow `setInertiaFloor`, which sets the kind to `Floored`.
  inertiaKind_ = Inertia::Corpse;
  forgetImpulses(*body_);
}

void RigidBody::setLeastGyrationRadius(float radius) {
  if (!accept(isAmount(radius), "radius of gyration") || radius == leastGyration_) return;
  leastGyration_ = radius;
  queue(kMass);
}

// Even a floor of 0 makes the inertia round, so the largest moment counts about every axis.
void RigidBody::makeLitter() {
  // About its length a spear has next to no inertia, and would shiver for ever.
  setInertiaFloor(0);
  body_->litter = true;
}

void RigidBody::setKinematic(bool kinematic) {
  if (std::exchange(kinematic_, kinematic) == kinematic) return;
  // Motion and pending forces are dropped in both directions, so a body turned dynamic starts from
  // rest.
  body_->velocity = body_->spin = body_->force = body_->torque = Vec3(0);
  if (isRunning()) object().setSimulated(!kinematic);
  queue(kBodies);
  queue(kMass);
}

bool RigidBody::usesGravity() const {
  return body_->gravity;
}

void RigidBody::setUseGravity(bool use) {
  // A sleeping body must wake, or it would hang in place after gravity returns.
  if (std::exchange(body_->gravity, use) != use) rouse(*body_);
}

float RigidBody::drag() const {
  return body_->drag;
}

void RigidBody::setDrag(float drag) {
  if (accept(isAmount(drag), "drag")) body_->drag = drag;
}

float RigidBody::angularDrag() const {
  return body_->angularDrag;
}

void RigidBody::setAngularDrag(float drag) {
  if (accept(isAmount(drag), "angular drag")) body_->angularDrag = drag;
}

float RigidBody::maxAngularVelocity() const {
  return body_->maxSpin;
}

void RigidBody::setMaxAngularVelocity(float speed) {
  // Infinity passes as no cap, while NaN fails the comparison.
  if (accept(speed >= 0, "angular speed cap")) body_->maxSpin = speed;
}

void RigidBody::setContinuousCollision(bool continuous) {
  body_->continuous = continuous;
}

void RigidBody::onEnable() {
  watchObject();
  object().setSimulated(!kinematic_);
  queue(kBodies);
  // Mass needs no call of its own, as `syncShapeOfMass` queues it.
  queue(kShapeOfMass);
  requeueWhatIsBelow();
  for (Joint* joint : object().findAll<Joint>()) joint->queue(kJoints);
  for (const Ref<Joint>& joint : std::exchange(waitingJoints_, {})) {
    if (joint) joint->queue(kJoints);
  }
}

void RigidBody::onDisable() {
  // Colliders and joints are queued while the body still lists them, before it leaves the world.
  for (const physics::Fixture* fixture : body_->fixtures) fixture->owner->queue(kColliders);
  for (const physics::Link* link : body_->links) link->owner->queue(kJoints);
  system().world().remove(*body_);
  body_->force = body_->torque = Vec3(0);
  object().setSimulated(false);
}

void RigidBody::onObjectChanged(ObjectChange change) {
  if (change == ObjectChange::Layer) return;
  queue(kBodies);
  if (change == ObjectChange::Scaled) queue(kShapeOfMass);
}

/// A new body takes over the colliders below it, and carries the kinematic bodies there.
void RigidBody::requeueWhatIsBelow() {
  for (Collider* collider : object().findAllInChildren<Collider>()) collider->queue(kColliders);
  for (RigidBody* body : object().findAllInChildren<RigidBody>()) body->queue(kBodies);
}

void RigidBody::sync(Stage stage) {
  // The body may have been disabled after it was queued.
  if (!isRunning()) return;
  if (stage == kBodies) syncPlace();
  if (stage == kShapeOfMass) syncShapeOfMass();
  if (stage == kMass) syncMass();
}

void RigidBody::syncPlace() {
  if (!accept(isSound(position()) && isFinite(rotation()), "pose")) {
    // Puts the object back without telling its watchers.
    object().setSimulated(true);
    // Goes back to the last pose the simulation held. The flag is raised only for this call, then
    // set again to suit `kinematic_`.
    object().setSimulatedPose({body_->origin(), body_->rotation});
    object().setSimulated(!kinematic_);
  } else {
    body_->setPose(position(), rotation());
  }
  body_->group = CollisionGroup::idAt(object());
  system().world().update(*body_);
  // `carried_` keeps a body from being listed twice. The search starts at the parent, so the body
  // cannot find itself.
  if (kinematic_ && !carried_ && object().parent() && object().parent()->findInParents<RigidBody>()) {
    carried_ = true;
    system().addCarried(*this);
  }
}

// Runs after each step. Returning false takes the body off the list, and the cleared flag lets
// `syncPlace` add it again. Moves of up to 0.1 mm are ignored, but any change of rotation queues a
// sync.
bool RigidBody::followCarrier() {
  carried_ = kinematic_ && isRunning();
  if (carried_ && (rotation() != body_->rotation || distance(position(), body_->origin()) > 1e-4f)) queue(kBodies);
  return carried_;
}

void RigidBody::syncShapeOfMass() {
  const physics::MassShape shape = physics::massShapeOf(*body_);
  const Vec3 center = hasOwnCenter_ ? ownCenter_ * object().scale() : shape.center;
  // `center` is in the world, so it shifts along with the local centre to leave the body's origin
  // where it was.
  body_->center += body_->rotation * (center - body_->localCenter);
  body_->localCenter = center;
  shapeInertiaPerKg_ = shape.inertiaPerKg;
  queue(kMass);
}

void RigidBody::takeInheritedFloor() {
  // Clearing the giver first makes this happen once and ends the recursion even if bodies name
  // each other.
  RigidBody* giver = std::exchange(floorGiver_, nullptr).get();
  if (!giver) return;
  giver->takeInheritedFloor();
  // A giver of 10 kg at 0.5 per kg has 5 kg·m²; a share of 0.2 is 1, or 0.5 per kg on a 2 kg body.
  floorPerKg_ = floorShare_ * giver->ownInertiaPerKg() * giver->mass_ / std::max(mass_, kLeastMass);
}

float RigidBody::ownInertiaPerKg() const {
  const float ofShape = largestMoment(shapeInertiaPerKg_);
  return inertiaKind_ == Inertia::Corpse ? ofShape * kCorpseInertiaFactor : std::max(ofShape, floorPerKg_);
}

float RigidBody::roundInertiaPerKg() const {
  // A radius of 0.3 m sets a minimum of 0.09 per kg.
  return std::max(ownInertiaPerKg(), leastGyration_ * leastGyration_);
}

bool RigidBody::isRound() const {
  return inertiaKind_ != Inertia::OfShape || leastGyration_ * leastGyration_ > largestMoment(shapeInertiaPerKg_);
}

void RigidBody::syncMass() {
  // Comes first, as the inertia below reads the floor it sets.
  takeInheritedFloor();
  body_->inverseMass = kinematic_ ? 0 : 1 / std::max(mass_, kLeastMass);
  // With 4 of 10 kg weightless this is 0.6. It stops at 0 when the weightless part exceeds the
  // mass.
  body_->weighed = weightlessMass_ > 0 ? std::max(mass_ - weightlessMass_, 0.f) / std::max(mass_, kLeastMass) : 1;
  body_->roundInertia = isRound();
  const Mat3 perKg = body_->roundInertia ? Mat3(1 / roundInertiaPerKg()) : inverse(shapeInertiaPerKg_);
  // A kinematic body has an inverse mass of 0, so its inverse inertia becomes 0 too and no torque
  // can turn it.
  body_->inverseInertia = perKg * body_->inverseMass;
  system().world().update(*body_);
}

}  // namespace tussle
