#include "creations/bodies/LeggedBody.h"

#include <algorithm>

#include "engine/physics/Joint.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/kit/CreatureKit.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/props/AnimalPropsOverride.h"

namespace tussle {
namespace {

/// The most that the strength collider grows against its body: as much as at the editor's smallest scale of 0.5. A
/// map file may hold smaller units, and at 0.01 a collider of full size on a body of a tenth of a gram was knocked a
/// kilometre away or pressed through the ground.
constexpr float kMostStrengthGrowth = 2;

}  // namespace

PrefabEntry LeggedBody::prefab(const LeggedBodyRow& row) {
  const std::string creature = "custom/" + std::string(row.creature);
  PrefabEntry entry{
      .index = row.index, .name = std::string(row.name), .title = std::string(row.title), .price = row.price};
  entry.build = [&row, creature](Object& root) { buildCreature(root.add<LeggedBody>(row), creature); };
  return measuredAsCreature(std::move(entry), creature);
}

LeggedBody::LeggedBody(const LeggedBodyRow& row) : BaseAnimal(row.traits, row.ranges) {}

void LeggedBody::link(Rig& rig) {
  mainRigidBodyStrengthCollider_ = rig.object("strengthCollider");
  for (RigidBody* body : rig.numberedBodies()) bodies_.emplace_back(body);
}

void LeggedBody::extraStartProcessing() {
  setAI();
  const float scale = propsOverrideScript->getScale();
  const float scale3D = scale * scale * scale;
  forceScale = scale3D;
  speedScale = scale;
  for (const auto& body : bodies_) {
    // A part mounted before the start has lent the body weight; its own is what grows.
    RigidBodyBittenScript::setOwnMass(*body, RigidBodyBittenScript::ownMassOf(*body) * scale3D);
    if (auto* joint = body->object().find<ConfigurableJoint>()) {
      joint->setDrive({joint->drive().spring * scale3D, joint->drive().damper * scale3D});
    }
  }
  const float colliderScale = mainRigidBodyStrengthCollider_->scale().x;
  if (colliderScale < 1)
    mainRigidBodyStrengthCollider_->setLocalScale(std::min(1 / colliderScale, kMostStrengthGrowth));
}

}  // namespace tussle
