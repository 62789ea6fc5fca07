// What all joints share. The kinds are in JointKinds.cpp.
#include "engine/physics/Joint.h"

#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"

namespace tussle {

Joint::Joint(RigidBody* connected) : link_(std::make_unique<physics::Link>()), connected_(connected) {
  link_->owner = this;
}

Joint::~Joint() = default;

void Joint::setConnectedBody(RigidBody* body) {
  reconnect(body, false);
}

void Joint::connectToWorld() {
  reconnect(nullptr, true);
}

void Joint::reconnect(RigidBody* body, bool toWorld) {
  connected_ = body;
  toWorld_ = toWorld;
  // Without this, takeRestPose would keep the pose measured against the previous partner. A joint
  // that isn't running measures the new one in onEnable.
  rest_.reset();
  if (isRunning()) takeRestPose();
}

void Joint::setAnchor(const Vec3& localPoint) {
  if (accept(isSound(localPoint), "anchor")) anchor_ = localPoint;
  queue(kJoints);
}

void Joint::setConnectedAnchor(const Vec3& localPoint) {
  if (accept(isSound(localPoint), "connected anchor")) connectedAnchor_ = localPoint;
  queue(kJoints);
}

void Joint::setAxis(const Vec3& localDirection) {
  if (accept(isSound(localDirection), "axis")) link_->child.frame = fromToRotation(kRight, localDirection);
  queue(kJoints);
}

float Joint::breakForce() const {
  return link_->breakForce;
}

void Joint::setBreakForce(float force) {
  if (accept(force >= 0, "break force")) change().breakForce = force;
}

bool Joint::isHolding() const {
  catchUp();
  return link_->inWorld();
}

Vec3 Joint::currentForce() const {
  // An impulse over the step's duration is a force: 5 N s in a step of 0.02 s is 250 N.
  return isHolding() ? link_->linearImpulse / gameClock.fixedStep : Vec3(0);
}

float Joint::gap() const {
  return isHolding() ? length(link_->gap()) : 0;
}

// The caller writes through the returned reference. Only a link in the world has its bodies
// roused.
physics::Link& Joint::change() {
  if (link_->inWorld()) {
    rouse(*link_->child.body);
    rouse(*link_->parent.body);
  }
  return *link_;
}

void Joint::onEnable() {
  watchObject();
  takeRestPose();
}

void Joint::onDisable() {
  system().world().disconnect(*link_);
}

void Joint::onObjectChanged(ObjectChange change) {
  if (change == ObjectChange::Scaled) queue(kJoints);
}

void Joint::takeRestPose() {
  queue(kJoints);
  // A joint switched off and on again keeps its first rest pose, so it pulls the bodies back to
  // that.
  if (rest_) return;
  if (toWorld_) rest_ = object().pose();
  if (!connected_) return;
  const Object& other = connected_->object();
  // If the other object is turned by 30 degrees and this one by 50 about the same axis, the rest
  // rotation is 20.
  rest_ = {other.toLocalPoint(position()), glm::conjugate(other.rotation()) * object().rotation()};
}

void Joint::sync(Stage) {
  physics::World& world = system().world();
  RigidBody* own = object().find<RigidBody>();
  RigidBody* other = connected_.get();
  // The other body can't be joined yet, so the joint puts itself on that body's waiting list, at
  // most once however often it syncs.
  if (other && !other->isRunning() && std::ranges::count(other->waitingJoints_, Ref(this)) == 0)
    other->waitingJoints_.emplace_back(this);
  const bool bothThere = own && own->isRunning() && (toWorld_ || (other && other != own && other->isRunning()));
  // The order matters: rest_ is read only after the tests for a running joint with both ends
  // there.
  if (!isRunning() || broken_ || !bothThere || !accept(isSound(rest_->position), "rest pose"))
    return world.disconnect(*link_);
  placeEnds();
  world.connect(*link_, other ? *other->body_ : world.ground(), *own->body_);
}

void Joint::placeEnds() {
  const Vec3 otherScale = connected_ ? connected_->object().scale() : Vec3(1);
  // Anchors are given in the unscaled space of their objects, so each is multiplied by its
  // object's scale.
  link_->child.anchor = anchor_ * object().scale();
  link_->parent.anchor = connectedAnchor_ ? *connectedAnchor_ * otherScale
                                          : rest_->position * otherScale + rest_->rotation * link_->child.anchor;
  link_->parent.frame = rest_->rotation * link_->child.frame;
}

void Joint::snap() {
  // Set first, so that a later sync disconnects instead of joining the bodies again.
  broken_ = true;
  system().world().disconnect(*link_);
  destroy(this);
}

}  // namespace tussle
