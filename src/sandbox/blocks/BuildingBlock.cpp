#include "sandbox/blocks/BuildingBlock.h"

#include <algorithm>

#include "engine/physics/Layers.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "sandbox/spawners/Spawner.h"

namespace tussle {
namespace {

/// The centre of the cell that holds `place`, in a row of cells that is centred on 0 and about `length` long.
float cellCentre(float place, float length, float cell) {
  const float last = std::max(std::round(length / cell) - 1, 0.f);
  return (std::clamp(std::round(place / cell + last / 2), 0.f, last) - last / 2) * cell;
}

void fixInWorld(Object& object) {
  object.isStatic = true;
  if (object.layer() == Layer::Block) object.setLayer(Layer::Hard);
}

}  // namespace

void BuildingBlock::disableBlock() {
  setFrozen(true);
  if (snappers) snappers->setActive(true);
  if (auto* spawner = object().find<Spawner>()) spawner->disableSpawner();
}

void BuildingBlock::enableBlock() {
  setFrozen(isStaticFlag_);
  if (snappers) snappers->setActive(false);
  if (auto* spawner = object().find<Spawner>()) spawner->enableSpawner();
  if (!isStaticFlag_) return;

  if (!isGate) destroy(object().find<RigidBody>());
  fixInWorld(object());
  for (Object* child : object().children()) fixInWorld(*child);
}

void BuildingBlock::setFrozen(bool frozen) {
  RigidBody& body = object().get<RigidBody>();
  body.setUseGravity(!frozen);
  body.setKinematic(frozen);
}

Vec3 Snapper::getSnapPosition(const Vec3& point, float blockWidth, float blockHeight) const {
  const Object& face = object();
  const Vec3 size(2 * blockWidth, blockHeight, 2 * blockWidth);
  const auto sizeAlong = [&size](const Vec3& axis) { return std::abs(axis.y) > 0.5f ? size.y : size.x; };
  const Vec3 local = face.toLocalDirection(point - face.position());
  const Vec3 centre(cellCentre(local.x, xSideLength * face.scale().x, sizeAlong(face.right())),
                    sizeAlong(face.up()) / 2,
                    cellCentre(local.z, zSideLength * face.scale().z, sizeAlong(face.forward())));
  return face.pose() * centre - kUp * blockHeight / 2.f;
}

}  // namespace tussle
