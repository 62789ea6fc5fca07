/*
 * Switches a block between a frozen state, in which its snap points are active, and battle, in
 * which it either moves under physics and obstructs paths or, if static, is fixed in the world.
 * For placing, a face works out in its own axes where the middle of a new block goes, then turns
 * that into the position of the block's base.
 */
#include "sandbox/blocks/BuildingBlock.h"

#include <algorithm>

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "sandbox/spawners/Spawner.h"

namespace tussle {
namespace {

/// Where the middle goes, from the middle of a face, of a block that was aimed at `place`.
float snapped(float place, float faceLength, float blockLength, float step) {
  const float room = (faceLength - blockLength) / 2;
  // Here `room` is negative and only its size counts. For a face of 3 and a block of 5, aiming
  // within 0.5 of the middle gives 0; aiming at 1 gives 1, so the block spans -1.5 to 3.5, flush
  // with the edge away from the aim.
  if (room < 0) return std::abs(place) < faceLength / 6 ? 0 : std::copysign(room, place);
  // Grid steps count from the edge: with a face of 4, a block of 1 and a step of 1, `room` is 1.5
  // and an aim of 0.3 lands on 0.5.
  const float onGrid = std::round((std::clamp(place, -room, room) + room) / step) * step - room;
  // The far edge need not lie on the grid, so aiming past `room` goes flush with it, and rounding
  // up may not overshoot it.
  return place > room ? room : std::min(onGrid, room);
}

void fixInWorld(Object& object) {
  object.isStatic = true;
  if (object.layer() == Layer::Block) object.setLayer(Layer::Hard);
}

}  // namespace

void BuildingBlock::awake() {
  RigidBody& body = object().get<RigidBody>();
  // Mass grows with volume, so a scale of 2 makes it eight times as heavy. It assumes equal scale
  // on all axes.
  body.setMass(body.mass() * std::pow(object().scale().x, 3.f));
}

void BuildingBlock::disableBlock() {
  setFrozen(true);
  if (snappers) snappers->setActive(true);
  if (auto* spawner = object().find<Spawner>()) spawner->disableSpawner();
}

void BuildingBlock::enableBlock() {
  setFrozen(isStaticFlag_);
  if (snappers) snappers->setActive(false);
  if (auto* spawner = object().find<Spawner>()) spawner->enableSpawner();
  if (!isStaticFlag_) return obstructPaths();

  if (!isGate) destroy(object().find<RigidBody>());
  fixInWorld(object());
  for (Object* child : object().children()) fixInWorld(*child);
}

void BuildingBlock::setFrozen(bool frozen) {
  RigidBody& body = object().get<RigidBody>();
  body.setUseGravity(!frozen);
  body.setKinematic(frozen);
}

/// The fixed world is part of the navigation mesh; what can move is an obstacle wherever it comes to rest.
void BuildingBlock::obstructPaths() {
  for (const BoxCollider* box : object().findAll<BoxCollider>())
    object().add<NavObstacle>(box->size(), Pose{box->center()});
}

Vec3 Snapper::getSnapPosition(const Vec3& point, float blockWidth, float blockHeight,
                              const Footprint& footprint) const {
  const Object& face = object();
  const Vec3 size(footprint.size.x, blockHeight, footprint.size.y);
  const auto sizeAlong = [&](const Vec3& axis) {
    // The extent of the turned block along a world axis: a block of 3 by 1, turned by 90 degrees,
    // measures 1 along the world's x.
    return dot(glm::abs(glm::conjugate(footprint.rotation) * axis), size);
  };
  const Vec3 aim = face.toLocalDirection(point - face.position());
  const Vec2 lengths = Vec2(xSideLength, zSideLength) * face.scale().x;
  Vec3 centre(snapped(aim.x, lengths.x, sizeAlong(face.right()), 2 * blockWidth), sizeAlong(face.up()) / 2,
              snapped(aim.z, lengths.y, sizeAlong(face.forward()), 2 * blockWidth));
  // Beside a lower block it stands on the same footing.
  const bool isSide = face.forward().y > 0.5f;
  // A block 3 high against a face 1 high gets 1 here; the face's centre is at 0.5, so the block's
  // middle is at 1.5 and its base level with the face's foot.
  if (isSide && blockHeight > lengths.y) centre.z = (blockHeight - lengths.y) / 2;
  return face.pose() * centre - kUp * blockHeight / 2.f;
}

}  // namespace tussle
