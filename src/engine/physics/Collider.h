#pragma once

#include <memory>

#include "engine/physics/CollisionGeometry.h"
#include "engine/physics/ContactListener.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsComponent.h"

namespace tussle {
namespace physics {
struct Body;
struct Fixture;
struct Shape;
}  // namespace physics

class RigidBody;

/// A solid shape or a trigger, on the layer of its object and at its object's scale. It belongs to the nearest body on
/// or above its object, and is static without one. It may be moved, resized and switched at any time.
///
///     zone.setLayer(Layer::Flesh);
///     zone.add<SphereCollider>(0.3f).setTrigger(true);
///
/// Switching it on reports an entry for all that it overlaps; switching it off reports no exit. Off and on again within
/// one step is no change.
class Collider : public physics::PhysicsComponent {
public:
  ~Collider() override;

  bool isTrigger() const { return trigger_; }
  void setTrigger(bool trigger);
  /// Whether its volume is part of its body's spread of mass, as by default. A light thing carried on a body, such as
  /// a stuck shaft, is solid without moving the body's center of mass.
  bool shapesMass() const { return shapesMass_; }
  void setShapesMass(bool shapesMass);
  /// A contact multiplies those of its two colliders. 0.6 at first; ground wants 1 and feet 0.5.
  float friction() const;
  void setFriction(float friction);

  /// The shape's place on its object.
  const Vec3& center() const { return offset_.position; }
  void setCenter(const Vec3& center) { setOffset({center, offset_.rotation}); }
  void setOffset(const Pose& offset);

  /// The body that moves it; null when it is static.
  RigidBody* attachedBody() const;
  int layer() const;
  /// In the world. Also known while it is off.
  Bounds bounds() const;

  /// Stops, or allows again, contacts and trigger reports between two colliders, for as long as both live.
  void ignore(Collider& other, bool ignored = true);

protected:
  explicit Collider(const Pose& offset = {});

  /// Sets a measure of the shape, unless it is negative or not finite.
  void resize(float& measure, float value);

private:
  friend class RigidBody;
  friend class physics::PhysicsSystem;

  /// The shape around zero, at a scale along its own axes.
  virtual physics::Shape shapeAt(const Vec3& scale) const = 0;
  physics::Shape worldShape() const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void onObjectChanged(ObjectChange) override { queue(kColliders); }
  void sync(Stage stage) override;

  physics::Body& bodyToJoin();
  void leaveBody();
  void requeueMass() const;
  void tell(physics::Listeners::Callback callback, Collider& other);

  std::unique_ptr<physics::Fixture> fixture_;
  std::unique_ptr<physics::Body> staticBody_;
  Pose offset_;
  bool trigger_ = false;
  bool shapesMass_ = true;
  long switchedOffInStep_ = -1;
  physics::Listeners listeners_;
};

/// Its radius takes the largest of the three scales.
class SphereCollider final : public Collider {
public:
  explicit SphereCollider(float radius = 0.5f, const Vec3& center = {});

  float radius() const { return radius_; }
  void setRadius(float radius) { resize(radius_, radius); }

private:
  physics::Shape shapeAt(const Vec3& scale) const override;

  float radius_ = 0;
};

/// With the sphere, the cheapest shape.
class CapsuleCollider final : public Collider {
public:
  /// `height` is from tip to tip, along `axis`.
  CapsuleCollider(float radius, float height, const Vec3& axis = kUp, const Vec3& center = {});
  /// Between the centers of its two end spheres.
  CapsuleCollider(const Vec3& from, const Vec3& to, float radius);

  float radius() const { return radius_; }
  void setRadius(float radius) { resize(radius_, radius); }
  float height() const { return height_; }
  void setHeight(float height) { resize(height_, height); }

private:
  physics::Shape shapeAt(const Vec3& scale) const override;

  float radius_ = 0;
  float height_ = 0;
};

class BoxCollider final : public Collider {
public:
  /// `size` is from face to face.
  explicit BoxCollider(const Vec3& size = Vec3(1), const Vec3& center = {}, const Quat& rotation = {});

  const Vec3& size() const { return size_; }
  void setSize(const Vec3& size);

private:
  physics::Shape shapeAt(const Vec3& scale) const override;

  Vec3 size_{0};
};

/// A collider of shared geometry.
template <class Geometry>
class GeometryCollider final : public Collider {
public:
  explicit GeometryCollider(std::shared_ptr<const Geometry> geometry) : geometry_(std::move(geometry)) {}

  const Geometry& geometry() const { return *geometry_; }

private:
  physics::Shape shapeAt(const Vec3& scale) const override;

  std::shared_ptr<const Geometry> geometry_;
};

extern template class GeometryCollider<ConvexHull>;
extern template class GeometryCollider<TriangleMesh>;
extern template class GeometryCollider<HeightField>;

using HullCollider = GeometryCollider<ConvexHull>;
/// For static and kinematic things only.
using MeshCollider = GeometryCollider<TriangleMesh>;
/// For static ground. It takes its object's position, but neither its rotation nor its scale.
using HeightFieldCollider = GeometryCollider<HeightField>;

}  // namespace tussle
