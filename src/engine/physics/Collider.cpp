/*
 * Keeps a collider's physics fixture in step with its settings and its object's place. Setters
 * that change its shape or role record the value and queue the collider; sync() then works out the
 * world shape, picks a body and attaches the fixture to it. That body belongs to the nearest
 * running RigidBody at or above the object, or else is a static one of the collider's own.
 * Subclasses supply the shape for a given scale, and tell() passes callbacks to the listeners.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/CollisionGroup.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"

namespace tussle {
namespace {

using physics::Shape;

// Keeps a scale or size of zero from giving a shape without any thickness.
constexpr float kLeastScale = 1e-4f;

}  // namespace

Collider::Collider(const Pose& offset) : fixture_(std::make_unique<physics::Fixture>()) {
  static std::uint32_t count = 0;
  // Ids rise in order of construction, which is how ignore() knows the younger of two colliders.
  fixture_->id = count++;
  fixture_->owner = this;
  setOffset(offset);
}

Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
  if (std::exchange(trigger_, trigger) != trigger) queue(kColliders);
}

void Collider::setShapesMass(bool shapesMass) {
  if (std::exchange(shapesMass_, shapesMass) != shapesMass) queue(kColliders);
}

float Collider::friction() const {
  return fixture_->friction;
}

void Collider::setFriction(float friction) {
  // Friction goes straight to the fixture and needs no sync.
  if (accept(isAmount(friction), "friction")) fixture_->friction = friction;
}

void Collider::setOffset(const Pose& offset) {
  if (!accept(isSound(offset.position) && isFinite(offset.rotation), "offset")) return;
  // worldShape() makes a matrix of this rotation, which has to be of unit length to turn without
  // stretching.
  offset_ = {offset.position, normalized(offset.rotation)};
  queue(kColliders);
}

RigidBody* Collider::attachedBody() const {
  for (const Object* holder = &object(); holder; holder = holder->parent()) {
    // A body that is not running is passed over, and the search goes on upwards.
    if (auto* body = holder->find<RigidBody>(); body && body->isRunning()) return body;
  }
  return nullptr;
}

int Collider::layer() const {
  return object().layer();
}

Bounds Collider::bounds() const {
  return worldShape().bounds();
}

void Collider::ignore(Collider& other, bool ignored) {
  // The younger keeps the note, so that a long-lived collider doesn't collect one for every arrow.
  if (other.fixture_->id > fixture_->id) return other.ignore(*this, ignored);
  // Erasing first keeps repeated calls from piling up notes, and is all that ignored = false
  // needs.
  std::erase(fixture_->ignored, other.fixture_->id);
  if (ignored) fixture_->ignored.push_back(other.fixture_->id);
  queue(kColliders);
}

void Collider::resize(float& measure, float value) {
  // A refused value never reaches the exchange, so the measure keeps its old one.
  if (accept(isAmount(value), "size") && std::exchange(measure, value) != value) queue(kColliders);
}

Shape Collider::worldShape() const {
  const Mat3 turn = glm::mat3_cast(offset_.rotation);
  const Vec3 scale = object().scale();
  // How far the object's scale stretches each axis of the offset. With scale (1, 3, 1) and an
  // offset turned a quarter about z, the shape's x axis points along the object's y and gets 3,
  // and its y axis gets 1.
  const Vec3 along(length(scale * turn[0]), length(scale * turn[1]), length(scale * turn[2]));
  Shape shape = shapeAt(glm::max(along, kLeastScale));
  shape.center = object().toWorldPoint(offset_.position);
  // A height field doesn't turn with its object; it keeps the axes it came with.
  if (shape.kind != physics::ShapeKind::Field) shape.axes = glm::mat3_cast(object().rotation()) * turn;
  return shape;
}

void Collider::onEnable() {
  watchObject();
  // A collider switched off and on again within one step keeps its pairs; after that they are
  // dropped.
  if (switchedOffInStep_ != scene().stepCount()) physics::Pairs::drop(*fixture_);
  queue(kColliders);
}

void Collider::onDisable() {
  switchedOffInStep_ = scene().stepCount();
  leaveBody();
}

void Collider::onDestroy() {
  physics::Pairs::drop(*fixture_);
}

void Collider::leaveBody() {
  // Comes before detach(), as it finds the body to tell through the fixture.
  requeueMass();
  system().world().detach(*fixture_);
  if (staticBody_) system().world().remove(*staticBody_);
  if (!fixture_->neighbours.empty()) system().addDetached(*this);
}

void Collider::requeueMass() const {
  // Triggers add no mass, and a static body has no owner to work it out.
  if (!fixture_->trigger && fixture_->body && fixture_->body->owner) fixture_->body->owner->queue(kShapeOfMass);
}

physics::Body& Collider::bodyToJoin() {
  physics::World& world = system().world();
  if (RigidBody* body = attachedBody()) {
    // The static body only leaves the world here; it is kept for when the collider stands alone
    // again.
    if (staticBody_) world.remove(*staticBody_);
    return *body->body_;
  }
  if (!staticBody_) staticBody_ = std::make_unique<physics::Body>();
  staticBody_->setPose(position(), object().rotation());
  staticBody_->group = CollisionGroup::idAt(object());
  world.update(*staticBody_);
  return *staticBody_;
}

void Collider::sync(Stage) {
  if (!isRunning()) return;
  physics::Fixture& fixture = *fixture_;
  const Shape shape = worldShape();
  // A place that is not sound takes the collider out of the world, and the fixture keeps its last
  // good shape.
  if (!accept(isSound(shape.center) && isSound(shape.extent + shape.radius) && isSound(shape.axes[0]), "place"))
    return leaveBody();

  // Here the fixture still has its old body and role, so this reaches the body that may lose mass.
  // The call at the end reaches the one that gains it.
  requeueMass();
  if (fixture.trigger != trigger_) physics::Pairs::drop(fixture);
  physics::Body& body = bodyToJoin();
  // Relative to the body's object, or to this one when the body is static: with the body at (5, 0,
  // 0), unturned, and the shape's centre at (5, 2, 0), localCenter is (0, 2, 0).
  const Pose fromWorld = (body.owner ? body.owner->object() : object()).pose().inverse();
  fixture.shape = shape;
  fixture.localCenter = fromWorld * shape.center;
  fixture.localAxes = glm::mat3_cast(fromWorld.rotation) * shape.axes;
  fixture.trigger = trigger_;
  fixture.shapesMass = shapesMass_;
  fixture.layerBit = LayerMask{layer()}.bits();
  fixture.meets = layersMeeting(layer()).bits();
  system().world().attach(fixture, body);
  requeueMass();
}

void Collider::tell(physics::Listeners::Callback callback, Collider& other) {
  // Read first, as a listener may switch this collider off.
  RigidBody* body = fixture_->body ? fixture_->body->owner : attachedBody();
  listeners_.tell(object(), callback, other);
  // A body on the collider's own object is left out, so that this object isn't told twice.
  if (body && &body->object() != &object()) body->listeners_.tell(body->object(), callback, other);
}

SphereCollider::SphereCollider(float radius, const Vec3& center) : Collider({center}) {
  setRadius(radius);
}

Shape SphereCollider::shapeAt(const Vec3& scale) const {
  // A sphere stays round under uneven scale by taking the largest: radius 0.5 at scale (1, 2, 1)
  // becomes 1.
  return Shape::round(radius_ * std::max({scale.x, scale.y, scale.z}));
}

CapsuleCollider::CapsuleCollider(float radius, float height, const Vec3& axis, const Vec3& center)
    : Collider({center, fromToRotation(kUp, axis)}) {
  setRadius(radius);
  setHeight(height);
}

// The two points are the centres of the round ends, so the height adds a radius at each: points 2
// m apart with radius 0.5 give 3.
CapsuleCollider::CapsuleCollider(const Vec3& from, const Vec3& to, float radius)
    : CapsuleCollider(radius, distance(from, to) + 2 * radius, to - from, (from + to) / 2.0f) {}

Shape CapsuleCollider::shapeAt(const Vec3& scale) const {
  const float radius = radius_ * std::max(scale.x, scale.z);
  // Half the height less the radius is half of the straight part: 1 for height 3 and radius 0.5. A
  // height below twice the radius gives a sphere.
  return Shape::round(radius, std::max(height_ * scale.y / 2 - radius, 0.0f));
}

BoxCollider::BoxCollider(const Vec3& size, const Vec3& center, const Quat& rotation) : Collider({center, rotation}) {
  setSize(size);
}

void BoxCollider::setSize(const Vec3& size) {
  for (int axis = 0; axis < 3; ++axis) resize(size_[axis], size[axis]);
}

Shape BoxCollider::shapeAt(const Vec3& scale) const {
  return Shape::box(glm::max(size_ * scale / 2.0f, kLeastScale));
}

template <class Geometry>
Shape GeometryCollider<Geometry>::shapeAt([[maybe_unused]] const Vec3& scale) const {
  if constexpr (std::is_same_v<Geometry, HeightField>) {
    // Scale has no effect on a height field.
    return Shape::of(*geometry_);
  } else {
    return Shape::of(*geometry_, scale);
  }
}

// shapeAt() is defined in this source file, so a further kind of geometry needs its own line here
// to link.
template class GeometryCollider<ConvexHull>;
template class GeometryCollider<TriangleMesh>;
template class GeometryCollider<HeightField>;

}  // namespace tussle
