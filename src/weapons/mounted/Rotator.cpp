#include "weapons/mounted/Rotator.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {
namespace {

/// A limp hub weighs this share of its living self.
constexpr float kDeadMassDivisor = 20;
/// Of a dead hub, so that it runs down and its host's corpse can sleep.
constexpr float kDeadAngularDrag = 2;
/// Degrees either way that the hinge turns before the battle: none.
constexpr JointRange kStill{0, 0};
/// Of its pace, as the rotor's cap on spin: a rotor held below its pace would drive for ever, and its host would turn
/// the other way under it.
constexpr float kSpinHeadroom = 1.5f;

constexpr Rotator::Design kDesigns[]{
    {.name = "rotator1", .mass = 6, .size = {0.6f, 0.1f, 0.6f}, .torque = 1500},
    {.name = "rotator2", .mass = 9, .size = {0.46f, 0.42f, 0.46f}, .torque = 2500},
    {.name = "rotator3", .mass = 12, .size = {0.8f, 0.14f, 0.8f}, .torque = 4000},
};

struct Speed {
  std::string_view name;
  std::string_view title;
  float degreesPerSecond;
};

constexpr Speed kSpeeds[]{{"Slow", "Slow Rotator", 90},
                          {"Medium", "Rotator", 240},
                          {"Fast", "Fast Rotator", 480},
                          {"VeryFast", "Very Fast Rotator", 900}};

}  // namespace

void Rotator::build(Object& root, std::string_view model, const Design& design, float speed) {
  addJointedModel(root, model);
  auto& rotator = root.add<Rotator>();
  rotator.dropsOff = false;
  rotator.deadMassDivisor = kDeadMassDivisor;
  Object& rotor = *root.findDescendant("rotor");
  RigidBody& body = rotor.add<RigidBody>(design.mass);
  body.setMaxAngularVelocity(std::max(body.maxAngularVelocity(), speed * kDegreesToRadians * kSpinHeadroom));
  rotor.add<BoxCollider>(design.size, Vec3(0, design.size.y / 2, 0));
  rotator.addOutline(rotor, design.size, {0, design.size.y / 2, 0});
  rotator.bodies = {body};
  auto& hinge = rotor.add<HingeJoint>(nullptr, kUp);
  hinge.setLimits(kStill);
  rotator.hinge_ = hinge;
  rotator.hostJoint = hinge;
  rotator.motor_ = {.targetVelocity = speed, .force = design.torque};
}

void Rotator::earlyInit() {
  MountedPart::earlyInit();
  motor_.force *= scale3D();
}

void Rotator::activateExtra() {
  hinge_->setLimits(std::nullopt);
  hinge_->setMotor(motor_);
}

void Rotator::deactivateExtra() {
  hinge_->setMotor(JointMotor{});
  bodies.front()->setAngularDrag(kDeadAngularDrag);
}

PrefabTable rotatorPrefabs() {
  constexpr int kFirst = 4320;
  PrefabTable table;
  for (const Rotator::Design& design : kDesigns) {
    for (const Speed& speed : kSpeeds) {
      const int index = kFirst + static_cast<int>(table.size());
      PrefabEntry entry{.index = index,
                        .name = fmt::format("{}{}", design.name, speed.name),
                        .title = std::string(speed.title),
                        .height = design.size.y + 0.12f,
                        .group = "armour"};
      entry.model = "weapons/" + entry.name;
      entry.build = [&design, model = entry.model, rate = speed.degreesPerSecond](Object& root) {
        Rotator::build(root, model, design, rate);
      };
      table.push_back(std::move(entry));
    }
  }
  return table;
}

}  // namespace tussle
