#include "sandbox/editor/Highlight.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Prefab.h"
#include "sandbox/world/LandscapeMapManager.h"
#include "units/framework/core/PrefabsManager.h"

namespace tussle {
namespace {

/// Metres by which neighbours may touch, and by which the ground under a thing may be uneven.
constexpr float kTouchMargin = 0.1f;
constexpr float kStepHeight = 0.3f;
/// Metres by which a saved building's room is lower than its box: it stands this much above the placement point and
/// reaches its top.
constexpr float kBuildingFloorGap = 0.2f;
/// Metres by which the middle of a main body may lie under the soil, as a snake's does along a slope. Smaller units
/// may sink less.
constexpr float kMostSinking = 0.5f;

Bounds roomOf(Bounds box) {
  const Vec3 margin = glm::min(Vec3(kTouchMargin), box.size() / 4.f);
  box = {box.min + margin, box.max - margin};
  box.min.y = std::max(box.min.y, std::min(kStepHeight, box.center().y));
  return box;
}

void collect(const Object& object, Highlight& highlight) {
  for (const MeshRenderer* renderer : object.findAll<MeshRenderer>()) {
    // Health bars, rings and glows cast no shadow, and are no part of the shape.
    if (renderer->model && renderer->isEnabled() && renderer->castsShadow && !renderer->material.ghost) {
      highlight.ghost.push_back({renderer->model, object.pose(), object.scale()});
    }
  }
  for (const Collider* collider : object.findAll<Collider>()) {
    if (collider->isEnabled() && !collider->isTrigger() && object.layer() != Layer::SnapPoint) {
      highlight.room.push_back(roomOf(collider->bounds()));
      if (object.layer() == Layer::MainBody && !highlight.mainBody) highlight.mainBody = collider->bounds();
    }
  }
  for (const Object* child : object.children()) {
    if (child->isActive()) collect(*child, highlight);
  }
}

}  // namespace

Vec3 mainBodyMiddle(const Highlight& highlight, const Pose& pose, float scale) {
  return highlight.mainBody ? pose * (highlight.mainBody->center() * scale) : pose.position;
}

bool isSunk(const Highlight& highlight, int landscape, const Pose& pose, float scale) {
  if (!highlight.mainBody) return false;
  const Vec3 middle = mainBodyMiddle(highlight, pose, scale);
  return soilHeight(landscape, {middle.x, middle.z}) - middle.y > kMostSinking * std::min(scale, 1.f);
}

Highlight outlineOf(const Object& thing) {
  Highlight highlight;
  collect(thing, highlight);
  return highlight;
}

Highlight highlightOf(const PrefabEntry& entry) {
  Highlight highlight{
      .unitCost = entry.price, .isForAnimal = entry.kind() == PrefabKind::Unit, .blockHeight = entry.height};
  Object& copy = Prefab{entry.name, entry.build}.instantiateAsleep();
  collect(copy, highlight);
  destroy(copy);
  if (entry.kind() == PrefabKind::Part) highlight.room.clear();  // A part is meant to stick into its unit.
  return highlight;
}

Highlight boxHighlight(const Vec3& lengths) {
  const Vec3 size{lengths.x, std::max(0.f, lengths.y - kBuildingFloorGap), lengths.z};
  const Vec3 centre = lengths / 2.f + kUp * (kBuildingFloorGap / 2);
  return {.room = {Bounds::around(centre, size / 2.f)}};
}

}  // namespace tussle
