/*
 * Builds a see-through copy of the chosen thing and judges whether it may stand where the marker's
 * object stands. `setHighlight` must come first, as it makes the ghost that `showAt` moves and
 * colours. The checks read the object's current pose and scale together with the selected team's
 * limits, so a verdict holds for the last place shown.
 */
#include "sandbox/editor/UnitPlacementMarker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/maps/PlacedThings.h"

namespace tussle {
namespace {

constexpr Color kAllowed = Color::hex(0x2c90ff, 0.7f);
constexpr Color kRefused = Color::hex(0xff2c20, 0.7f);

// The gizmo layer is here for the blockers, which `UnitPlacementBlocker::addTo` puts on it.
constexpr LayerMask kObstacleLayers{Layer::Default, Layer::Body,    Layer::MainBody, Layer::Block,
                                    Layer::Hard,    Layer::Scenery, Layer::Gizmo};

}  // namespace

void UnitPlacementMarker::setHighlight(Highlight highlight) {
  highlight_ = std::move(highlight);
  destroy(ghost_);
  ghost_ = object().addChild("Ghost");
  for (const Highlight::Piece& piece : highlight_.ghost) {
    Object& shown = ghost_->addChild("Piece", piece.pose);
    shown.setLocalScale(piece.scale);
    shown.add<MeshRenderer>(piece.model, Material{.color = kAllowed, .ghost = true});
  }
}

void UnitPlacementMarker::showAt(const Pose& pose, float scale) {
  object().setActive(true);
  object().setPose(pose);
  object().setLocalScale(highlight_.fixedScale.value_or(scale));
  const Color color = isObstructedOrOverBudgetOrOverCountLimit() ? kRefused : kAllowed;
  for (MeshRenderer* renderer : ghost_->findAllInChildren<MeshRenderer>()) renderer->material.color = color;
}

Refusal UnitPlacementMarker::refusal() const {
  // Asked before the count limit, which is also exceeded on a full map and would otherwise give
  // the player the wrong reason.
  if (!mainScript->placedThings->hasRoomFor(highlight_.thingCount)) return Refusal::MapFull;
  if (isOverCountLimit()) return Refusal::OverCountLimit;
  if (isOverBudget()) return Refusal::OverBudget;
  return isObstructed() ? Refusal::Obstructed : Refusal::None;
}

bool UnitPlacementMarker::isObstructed() const {
  const auto obstructs = [this](const Collider* other) {
    // A blocker's collider is a trigger, so it has to be recognised before triggers are passed
    // over below.
    if (other->object().find<UnitPlacementBlocker>()) return mainScript->selectedTeam == kPlayerTeam;
    return !other->isTrigger();
  };
  if (isSunk(highlight_, mainScript->getLandscape(), object().pose(), object().scale().x)) return true;
  return std::ranges::any_of(highlight_.room, [&](const Bounds& box) {
    const Pose centre{object().toWorldPoint(box.center()), object().rotation()};
    return std::ranges::any_of(overlapBox(centre, box.size() * object().scale(), kObstacleLayers), obstructs);
  });
}

bool UnitPlacementMarker::isOverBudget() const {
  // With a budget of 1000 and an army worth 900, a unit of 100 is allowed, since 1000 is not more
  // than 1000, and one of 101 is refused.
  return mainScript->selectedTeam == kPlayerTeam && mainScript->countTeam(kPlayerTeam).value + highlight_.unitCost >
                                                        static_cast<float>(mainScript->getPlayerBudgetLimit());
}

bool UnitPlacementMarker::isOverCountLimit() const {
  if (!mainScript->placedThings->hasRoomFor(highlight_.thingCount)) return true;
  // The new unit is not in the count yet: under a limit of 10, nine units leave room for one more
  // and ten leave none.
  return mainScript->selectedTeam == kPlayerTeam && highlight_.isForAnimal &&
         mainScript->countTeam(kPlayerTeam).unitCount >= mainScript->getPlayerUnitCountLimit();
}

void UnitPlacementBlocker::addTo(Object& area, const Vec3& size) {
  area.setLayer(Layer::Gizmo);
  area.add<BoxCollider>(size).setTrigger(true);
  area.add<UnitPlacementBlocker>();
}

}  // namespace tussle
