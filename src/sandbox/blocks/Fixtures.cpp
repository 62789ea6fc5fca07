/*
 * Turns plain blocks into a flag, a spawner and gates by adding child objects, animation and a
 * trigger that senses units. The equip functions run on a root that is already built, since a gate
 * looks up the root's `BuildingBlock`. Clips and the cloth are built once, on first use, and
 * shared by later blocks. At run time a gate's trigger counts what is inside it and drives the
 * root's animator, which lifts the door.
 */
#include "sandbox/blocks/Fixtures.h"

#include <fmt/format.h>

#include "content/pieces/Pieces.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "sandbox/battle/SandboxVictoryChecker.h"
#include "sandbox/blocks/BuildingBlock.h"
#include "sandbox/spawners/Spawner.h"
#include "units/framework/props/TeamColourSetter.h"
#include "weapons/common/PieceRefs.h"

namespace tussle {
namespace {

constexpr Vec3 kFlagReach{4, 6, 4};
constexpr Vec2 kClothSize{2.8f, 1.7f};
// The height of the cloth's middle: with a cloth 1.7 high it hangs from 4.5 to 6.2.
constexpr float kClothHeight = 5.35f;
constexpr int kClothColumns = 7;
constexpr int kClothRows = 4;
constexpr std::array kClothColors{Color::hex(0xe8b420), Color::hex(0xb82820)};

constexpr int kTeams = 7;
constexpr float kSpawnerFloor = 0.22f;
constexpr Vec3 kSpawnerReach{5, 6, 5};
constexpr float kLightFadeTime = 0.6f;
constexpr Color kLightOff = Color::hex(0x303034);

constexpr float kGateTime = 0.6f;
constexpr float kGateLift = 4.6f;
constexpr Vec2 kGateway{4, 5};
/// How far ahead of it a gate opens. From behind, a one-way gate's trigger ends inside its door.
constexpr float kGateReach = 6;
constexpr float kInsideTheDoor = 0.1f;

/// A trigger for whole units, standing on the block's base.
Object& addUnitSensor(Object& root, const Vec3& size, float ahead = 0) {
  Object& sensor = root.addChild("Sensor", {{0, size.y / 2, ahead}});
  sensor.setLayer(Layer::UnitSensor);
  sensor.add<BoxCollider>(size).setTrigger(true);
  return sensor;
}

/// Chequered and rippled, with a swallow tail. It streams along x.
ModelPtr makeCloth() {
  const auto corner = [](int column, int row) {
    // `share` runs from 0 at the pole to 1 along the cloth, and from -0.5 to 0.5 across it.
    const Vec2 share = Vec2(column, row) / Vec2(kClothColumns, kClothRows) - Vec2(0, 0.5f);
    // Cuts the tail: at the middle of the last column it is 0.125, or 0.35 along a cloth of 2.8,
    // and at the two corners it is 0.
    const float notch = column == kClothColumns ? 0.25f * (0.5f - std::abs(share.y)) : 0;
    // The square root makes the ripple zero at the pole, so that the cloth stays attached there,
    // and larger towards the free end.
    return Vec3(Vec2(share.x - notch, share.y) * kClothSize,
                0.3f * std::sqrt(share.x) * std::sin(share.x * 8 + share.y));
  };
  MeshBuilder builder;
  builder.brush.glow = toByte(0.06f);
  for (int row = 0; row < kClothRows; ++row) {
    for (int column = 0; column < kClothColumns; ++column) {
      builder.brush.setColor(kClothColors[(row + column) % 2]);
      std::array quad{corner(column, row), corner(column, row + 1), corner(column + 1, row + 1),
                      corner(column + 1, row)};
      builder.face(quad);
      // The same quad with its corners in reverse order faces the other way, so the cloth can be
      // seen from both sides.
      std::ranges::reverse(quad);
      builder.face(quad);
    }
  }
  // Sway grows from nothing at the pole to its full value at the tips of the tail.
  for (Vertex& vertex : builder.mesh.vertices) vertex.sway = toByte(vertex.position.x / kClothSize.x);
  return makeModel(std::move(builder.mesh));
}

Clips makeLightClips() {
  std::vector<Clip> clips;
  // Teams count from 1, so the clips are named Team1 to Team7.
  for (int team = 1; team <= kTeams; ++team) {
    clips.push_back(Clip(fmt::format("Team{}", team), kLightFadeTime).color("light", {{0, teamColour(team)}}));
  }
  clips.push_back(Clip("Disabled", kLightFadeTime).color("light", {{0, kLightOff}}));
  return makeClips(std::move(clips));
}

void equipGate(Object& root, bool bothWays) {
  // Each clip holds one fixed position, so the door's movement comes from the cross-fade between
  // the two.
  static const Clips clips = makeClips({Clip("Close", kGateTime).position("Lift", {{0, Vec3(0)}}),
                                        Clip("Open", kGateTime).position("Lift", {{0, kUp * kGateLift}})});
  // Makes `enableBlock` keep the rigid body even when the gate is static.
  root.get<BuildingBlock>().isGate = true;
  // Two levels down, so that a static gate's door is not made part of the fixed world, which paths avoid.
  Object& door = root.addChild("Lift").addChild("Door");
  door.setLayer(Layer::Block);
  door.add<MeshRenderer>(piece("fixtures/gateDoor").model);
  piece("fixtures/gateDoor").addColliders(door);
  // The door has its own colliders, and this leads from them back to the whole block.
  door.add<BuildingBlockRef>().buildingBlock = root;

  for (int side = 0; side < (bothWays ? 2 : 1); ++side) {
    root.addChild("Sign", {Vec3(0), fromYaw(180.f * side)}).add<MeshRenderer>(piece("fixtures/gateSign").model);
  }
  const float behind = bothWays ? kGateReach : kInsideTheDoor;
  // The box reaches from `behind` at the back to `kGateReach` at the front. One way, it is 6.1
  // deep and centred 2.95 ahead, so it spans -0.1 to 6; both ways, it is 12 deep and centred on
  // the gate, spanning -6 to 6.
  Object& sensor = addUnitSensor(root, {kGateway, kGateReach + behind}, (kGateReach - behind) / 2);
  // The door carries colliders, so its animator runs on the physics clock rather than on that of
  // the frames.
  sensor.add<LiftableGate>().gateAnimator = root.add<Animator>(clips, AnimatorClock::PhysicsStep);
}

}  // namespace

void LiftableGate::onTriggerEnter(Collider&) {
  // This counts colliders. If two are inside and one leaves, the count is 1 and the gate stays
  // open; only the last to leave closes it.
  ++count_;
  gateAnimator->crossFade("Open", 1);
}

void LiftableGate::onTriggerExit(Collider&) {
  // An exit without a matching entry must not push the count below zero, or the next entry and
  // exit would no longer balance.
  count_ = std::max(count_ - 1, 0);
  if (count_ == 0) gateAnimator->crossFade("Close", 1);
}

void equipFlag(Object& root) {
  static const ModelPtr cloth = makeCloth();
  static const Clips clips = makeClips(
      {Clip("Wave", 2.6f).rotation("Cloth", {{0, fromYaw(-12)}, {1.3f, fromYaw(12)}, {2.6f, fromYaw(-12)}}).loop()});
  root.addChild("Cloth", {kUp * kClothHeight}).add<MeshRenderer>(cloth);
  root.add<Animator>(clips, AnimatorClock::Frame);
  addUnitSensor(root, kFlagReach).add<CaptureTheFlag>();
}

void equipSpawner(Object& root) {
  static const Clips clips = makeLightClips();
  auto& light = root.addChild("Light").add<MeshRenderer>(piece("fixtures/spawnerLight").model, Material{teamColour(1)});
  auto& spawner = root.add<Spawner>();
  spawner.spawnPosition = root.addChild("SpawnPosition", {kUp * kSpawnerFloor});
  spawner.lightAnimator = root.add<Animator>(clips);
  // The clips only produce a colour under the name "light"; this binding is what carries it to the
  // material.
  spawner.lightAnimator->bindColor(
      "light", [light = Ref<MeshRenderer>(light)](const Color& color) { light->material.color = color; });
  addUnitSensor(root, kSpawnerReach).add<SpawnerDeactivator>().spawner = spawner;
}

void equipOneWayGate(Object& root) {
  equipGate(root, false);
}

void equipTwoWayGate(Object& root) {
  equipGate(root, true);
}

}  // namespace tussle
