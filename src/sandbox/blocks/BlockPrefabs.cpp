#include "sandbox/blocks/BlockPrefabs.h"

#include <fmt/format.h>

#include "content/pieces/Pieces.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "sandbox/blocks/BuildingBlock.h"
#include "sandbox/blocks/Fixtures.h"
#include "sandbox/maps/TemplateIndices.h"
#include "weapons/common/PieceRefs.h"

namespace tussle {
namespace {

enum class Top { Flat, Sloping };

struct Shape {
  std::string_view piece;
  std::string_view title;
  Top top = Top::Flat;
};

/// In the order of their indices, which maps store.
constexpr Shape kShapes[] = {
    {"cube", "Cube"},
    {"largeCube", "Large Cube"},
    {"brick", "Brick"},
    {"lowWall", "Low Wall"},
    {"narrowWall", "Narrow Wall"},
    {"wall", "Wall"},
    {"highWall", "High Wall"},
    {"window", "Window"},
    {"doorway", "Doorway"},
    {"battlement", "Battlement"},
    {"smallFloor", "Small Floor"},
    {"floor", "Floor"},
    {"longFloor", "Long Floor"},
    {"beam", "Beam"},
    {"pillar", "Pillar"},
    {"column", "Column"},
    {"ramp", "Ramp", Top::Sloping},
    {"stairs", "Stairs", Top::Sloping},
    {"roof", "Roof", Top::Sloping},
    {"spire", "Spire", Top::Sloping},
    {"tower", "Tower"},
};

struct Stuff {
  std::string_view name;
  int firstIndex;
  /// How many of the shapes it comes in.
  int shapes;
  /// Of a cubic metre, in kilograms: as light as the creatures are, so that a dinosaur can bring a wall down.
  float mass;
  std::string_view tag;
};

constexpr Stuff kStone{"stone", 1064, 21, 16, "HardRockSound"};
constexpr Stuff kWood{"wood", 1086, 20, 7, ""};
constexpr std::string_view kFixtures = "fixtures";

/// Large blocks are lighter for their size, which keeps the masses in one pile close enough to solve well.
constexpr float kMassExponent = 0.8f;
/// A sloping block offers only the foot of its sides to snap to.
constexpr float kSlopingSideHeight = 0.5f;
constexpr float kSnapperThickness = 0.04f;

struct Kind {
  int index;
  std::string name;
  std::string title;
  std::string piece;
  Stuff stuff;
  Top top;
  /// Adds what a block that does something has besides.
  void (*equip)(Object& root) = nullptr;
  /// Of the palette: its stuff's, or the fixtures'.
  std::string_view group = stuff.name;
};

std::vector<Kind> listKinds() {
  std::vector<Kind> kinds{
      {kCaptureFlagIndex, "CaptureFlag", "Flag", "fixtures/flagPole", kStone, Top::Sloping, equipFlag, kFixtures},
      {kSpawnerIndex, "spawner", "Spawner", "fixtures/spawner", kStone, Top::Sloping, equipSpawner, kFixtures},
      {kOneWayGateIndex, "oneWayGate", "One-Way Gate", "fixtures/gateFrame", kStone, Top::Flat, equipOneWayGate,
       kFixtures},
      {kTwoWayGateIndex, "twoWayGate", "Two-Way Gate", "fixtures/gateFrame", kStone, Top::Flat, equipTwoWayGate,
       kFixtures},
  };
  for (const Stuff& stuff : {kStone, kWood}) {
    int index = stuff.firstIndex;
    for (const Shape& shape : std::span(kShapes).first(stuff.shapes)) {
      kinds.push_back({index, fmt::format("{}{}", stuff.name, index), std::string(shape.title),
                       fmt::format("{}/{}", stuff.name, shape.piece), stuff, shape.top});
      ++index;
    }
  }
  return kinds;
}

const std::vector<Kind>& kinds() {
  static const std::vector<Kind> all = listKinds();
  return all;
}

void addSnapper(Object& snappers, const Vec3& outward, const Vec3& size) {
  // The face's z runs up a side.
  const Quat rotation = lookRotation(outward.y == 0 ? kUp : kForward, outward);
  Object& face = snappers.addChild("Snapper", {(kUp + outward) * size / 2.f, rotation});
  face.setLayer(Layer::SnapPoint);
  auto& snapper = face.add<Snapper>();
  snapper.xSideLength = dot(glm::abs(rotation * kRight), size);
  snapper.zSideLength = dot(glm::abs(rotation * kForward), size);
  face.add<BoxCollider>(Vec3(snapper.xSideLength, kSnapperThickness, snapper.zSideLength)).setTrigger(true);
}

Object& addSnappers(Object& root, Vec3 size, Top top) {
  Object& snappers = root.addChild("Snappers");
  if (top == Top::Sloping) size.y = std::min(size.y, kSlopingSideHeight);
  for (const Vec3& outward : {kRight, -kRight, kForward, -kForward, kDown, kUp}) {
    if (outward != kUp || top == Top::Flat) addSnapper(snappers, outward, size);
  }
  return snappers;
}

void buildBlock(Object& root, const Kind& kind) {
  const Piece& shape = piece(kind.piece);
  root.setLayer(Layer::Block);
  root.tag = kind.stuff.tag;
  root.add<MeshRenderer>(shape.model);
  root.add<RigidBody>(kind.stuff.mass * std::pow(shape.volume, kMassExponent));
  shape.addColliders(root);
  root.add<BuildingBlockRef>().buildingBlock = root;
  root.add<BuildingBlock>().snappers = addSnappers(root, shape.bounds.size(), kind.top);
  if (kind.equip) kind.equip(root);
}

}  // namespace

PrefabTable blockPrefabs() {
  PrefabTable table;
  for (const Kind& kind : kinds()) {
    table.push_back({.index = kind.index,
                     .name = kind.name,
                     .title = kind.title,
                     .height = piece(kind.piece).bounds.size().y,
                     .build = [&kind](Object& root) { buildBlock(root, kind); },
                     .group = std::string(kind.group)});
  }
  return table;
}

Vec2 blockFootprint(int prefabIndex) {
  const auto kind = std::ranges::find(kinds(), prefabIndex, &Kind::index);
  if (kind == kinds().end()) return Vec2(0);
  const Vec3 size = piece(kind->piece).bounds.size();
  return {size.x, size.z};
}

}  // namespace tussle
