/*
 * Builds a terrain with its look, colliders, kill volume, unseen walls, border and area blockers,
 * all under one child object. Starting a battle shows the border, hides the blockers and, unless
 * the map uses straight paths, hands the walkable triangles to navigation. Stopping it hides the
 * border and shows the blocker of the current area lock. Enabling the component also goes through
 * the stop step, so the references that awake fills must exist by then.
 */
#include "sandbox/world/Landscape.h"

#include "content/landscapes/Landscapes.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/battle/SandboxVictoryChecker.h"
#include "sandbox/editor/UnitPlacementMarker.h"

namespace tussle {
namespace {

/// Of the unseen walls and volumes, in metres.
constexpr float kWallHeight = 600;
constexpr float kWallThickness = 70;
/// Paths keep to ground that is this far above the height at which units die.
constexpr float kSafeHeight = 0.5f;
/// A solid on this layer touches nothing, but the placement marker finds no room in it.
constexpr int kNoRoomLayer = Layer::Gizmo;

constexpr Color kLockedColor = Color::hex(0xd01040, 0.3f);
constexpr Color kLockedEdgeColor = Color::hex(0xff4838, 0.55f);
constexpr Color kBorderColor = Color::hex(0xffffff, 0.16f);
constexpr float kSheetLift = 0.15f;
constexpr float kRibbonHeight = 0.7f;

/// See-through marks that follow the ground.
class Drape {
public:
  explicit Drape(const Battlefield& field) : field_(field) {}

  // Cuts the line into steps of about the ground's grid spacing, so that the strip follows the
  // slopes: 10 m over a spacing of 2 m gives 5 pieces. Each piece is added in both windings, which
  // gives it a face to either side.
  void ribbon(const Vec2& from, const Vec2& to) {
    const int steps = stepsOver(distance(from, to));
    for (int i = 0; i < steps; ++i) {
      const Vec3 a = onGround(glm::mix(from, to, static_cast<float>(i) / steps));
      const Vec3 b = onGround(glm::mix(from, to, (i + 1.f) / steps));
      builder_.face({a, b, b + kUp * kRibbonHeight, a + kUp * kRibbonHeight});
      builder_.face({b, a, a + kUp * kRibbonHeight, b + kUp * kRibbonHeight});
    }
  }

  void sheet(const Vec2& min, const Vec2& max) {
    const glm::ivec2 steps(stepsOver(max.x - min.x), stepsOver(max.y - min.y));
    Mesh& mesh = builder_.mesh;
    for (int row = 0; row <= steps.y; ++row) {
      for (int column = 0; column <= steps.x; ++column) {
        const auto here = static_cast<std::uint32_t>(mesh.vertices.size());
        // The vertex of the same column one row back: with 4 steps a row holds 5 vertices, so
        // vertex 7 has vertex 2 behind it. In the first row the unsigned value wraps around, but
        // the check below keeps it from being used.
        const auto behind = here - steps.x - 1;
        mesh.vertices.push_back(
            {.position = onGround(glm::mix(min, max, Vec2(column, row) / Vec2(steps))) + kUp * kSheetLift});
        if (row > 0 && column > 0)
          mesh.indices.insert(mesh.indices.end(), {behind - 1, here - 1, here, behind - 1, here, behind});
      }
    }
  }

  void showOn(Object& object, const Color& color) {
    // Taking the mesh out leaves an empty one in the builder, so the same drape can go on to draw
    // a mark in another colour.
    object.add<MeshRenderer>(makeModel(std::exchange(builder_.mesh, {})), Material{.color = color, .ghost = true});
  }

private:
  // At least one step, however short the length, because the callers divide by the result.
  int stepsOver(float length) const { return std::max(roundToInt(length / field_.ground->spacing()), 1); }
  Vec3 onGround(const Vec2& place) const { return {place.x, field_.surfaceHeight(place), place.y}; }

  const Battlefield& field_;
  MeshBuilder builder_;
};

Object& addBorder(Object& parent, const Battlefield& field) {
  Object& border = addWalls(parent, "Border", field.reach, Layer::Default);
  Drape drape(field);
  // Each of two opposite corners draws the two edges that meet in it, which closes the rectangle.
  for (const Vec2& corner : {field.reach, -field.reach}) {
    drape.ribbon(corner, corner * Vec2(-1, 1));
    drape.ribbon(corner, corner * Vec2(1, -1));
  }
  drape.showOn(border, kBorderColor);
  return border;
}

/// Locks `share` of the field from its +x side, which is the far one for the camera as it starts.
Object& addBlocker(Object& parent, const Battlefield& field, float share) {
  // The field is twice the reach wide. With a reach of 100, a share of 0.25 gives 100 * (1 - 0.5)
  // = 50, so the strip from x = 50 to x = 100 is locked and its volume is centred at 75.
  const Vec2 min(field.reach.x * (1 - 2 * share), -field.reach.y);
  const Vec2 size = field.reach - min;
  Object& blocker = parent.addChild("Blocker");
  UnitPlacementBlocker::addTo(blocker.addChild("Area", {kRight * (min.x + size.x / 2)}), {size.x, kWallHeight, size.y});
  Drape drape(field);
  drape.sheet(min, field.reach);
  drape.showOn(blocker, kLockedColor);
  drape.ribbon(min, {min.x, field.reach.y});
  drape.showOn(blocker, kLockedEdgeColor);
  return blocker;
}

// The centre lies half the cube's height below the deadly height, so the top face is exactly at
// it. The child fills the same space with a solid, because the trigger alone would not keep the
// placement marker out.
DeathNet& addKillVolume(Object& parent, const Battlefield& field) {
  Object& volume = parent.addChild("KillVolume", {kUp * (field.deadlyBelow - kWallHeight / 2)});
  volume.setLayer(Layer::UnitSensor);
  volume.add<BoxCollider>(Vec3(kWallHeight)).setTrigger(true);
  DeathNet& net = volume.add<DeathNet>();
  Object& noRoom = volume.addChild("NoRoom");
  noRoom.setLayer(kNoRoomLayer);
  noRoom.add<BoxCollider>(Vec3(kWallHeight));
  return net;
}

}  // namespace

Object& addWalls(Object& parent, std::string name, const Vec2& reach, int layer) {
  Object& walls = parent.addChild(std::move(name));
  walls.setLayer(layer);
  // The centres lie half a thickness beyond the reach: for a reach of 100 that is 135, with the
  // inner face at 100. Walls twice this long overlap at the corners and leave no gap there.
  const Vec2 middle = reach + kWallThickness / 2;
  for (const float side : {-1.f, 1.f}) {
    walls.add<BoxCollider>(Vec3(kWallThickness, kWallHeight, 2 * middle.y), kRight * side * middle.x).setFriction(0);
    walls.add<BoxCollider>(Vec3(2 * middle.x, kWallHeight, kWallThickness), kForward * side * middle.y).setFriction(0);
  }
  return walls;
}

void Landscape::awake() {
  const Battlefield& field = battlefield(name_);
  Object& parts = object().addChild("Parts");
  // Switched off while it is being filled, so that its parts come to life together once the last
  // one is in place.
  parts.setActive(false);
  addLandscapeLook(parts, name_);
  addLandscapeColliders(parts, name_);
  deathNet_ = addKillVolume(parts, field);
  // The fence keeps the camera over solid ground.
  const Vec3 rim = field.ground->bounds().max;
  addWalls(parts, "Fence", {rim.x, rim.z}, Layer::Scenery);
  addWalls(parts, "Outside", field.reach, kNoRoomLayer);

  border_ = addBorder(parts, field);
  // The shares are 1/4, 2/4 and 3/4 of the field, for the area locks 1, 2 and 3.
  for (std::size_t i = 0; i < placementBlockers_.size(); ++i)
    placementBlockers_[i] = addBlocker(parts, field, (i + 1) / 4.f);
  parts.setActive(true);
}

void Landscape::startBattle() {
  border_->setActive(true);
  deathNet_->catchWhatLiesIn();
  hidePlacementBlocker();
  if (mainScript->getPathFinding() != IBattlefield::kStraightPaths) layOutNavigation();
}

void Landscape::stopBattle() {
  border_->setActive(false);
  showPlacementBlocker();
}

void Landscape::showPlacementBlocker() {
  // All are hidden first, since the lock may have changed and two blockers must not show at once.
  // A lock outside 1 to 3 then leaves none.
  hidePlacementBlocker();
  const int areaLock = mainScript->getMapAreaLock();
  if (areaLock >= 1 && areaLock <= std::ssize(placementBlockers_)) placementBlockers_[areaLock - 1]->setActive(true);
}

void Landscape::hidePlacementBlocker() {
  for (const Ref<Object>& blocker : placementBlockers_) blocker->setActive(false);
}

// Collects the corners of the fixed triangles as a flat list, three to a triangle. A triangle
// stays if its bounding box overlaps the field, so some reach past the edge. The y of the reach is
// compared with the world's z.
void Landscape::layOutNavigation() const {
  const Battlefield& field = battlefield(name_);
  std::vector<Vec3> corners;
  for (const Triangle& triangle : staticTriangles(kFixedLayers)) {
    const auto [a, b, c] = triangle;
    const Vec3 min = glm::min(a, glm::min(b, c));
    const Vec3 max = glm::max(a, glm::max(b, c));
    const bool onField =
        min.x < field.reach.x && max.x > -field.reach.x && min.z < field.reach.y && max.z > -field.reach.y;
    // The mean height decides, not the lowest corner: with a deadly height of 0, corners at 0, 0
    // and 3 average 1 and the triangle stays.
    if (onField && (a.y + b.y + c.y) / 3 > field.deadlyBelow + kSafeHeight) corners.insert(corners.end(), {a, b, c});
  }
  scene().system<Navigation>().setGround(std::move(corners));
}

}  // namespace tussle
