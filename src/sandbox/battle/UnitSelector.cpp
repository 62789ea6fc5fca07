/*
 * Turns presses, drags and taps during a battle into selections and orders. A press settles
 * whether a box is being drawn; the release then selects units or, for a touch tap away from the
 * player's own units, gives an order, while the secondary button gives orders from `update`. All
 * of it works on `selectedAnimals_`, from which `getSelectedAnimals` drops dead and vanished
 * units, so that call has to come before the list's entries are used.
 */
#include "sandbox/battle/UnitSelector.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/input/Input.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/battle/OrderCross.h"
#include "sandbox/camera/CameraControls.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/targeting/IAnimalInfo.h"

namespace tussle {
namespace {

constexpr float kDoubleClick = 0.33f;  // Seconds.
constexpr Color kBoxFill{0.55f, 0.96f, 1, 0.1f};
constexpr Color kBoxBorder = kBoxFill.withAlpha(0.5f);
constexpr float kBorderThickness = 2;

// Without a unit the point means nothing, so test `animal` first.
struct UnitHit {
  IAnimal* animal = nullptr;
  Vec3 point{0};
};

/// Any limb will do: a running soldier's torso alone is too small a mark.
UnitHit unitOn(const Ray& ray) {
  const std::optional<RayHit> hit = raycast(ray, kPointerReach, {Layer::MainBody, Layer::Body});
  IAnimal* animal = hit ? Util::getAnimalScript(hit->collider->object()) : nullptr;
  // Only the nearest hit counts: a dead body in front hides a living unit behind it.
  return animal && animal->isAlive() ? UnitHit{animal, hit->point} : UnitHit{};
}

bool isPlayers(const IAnimal* animal) {
  return animal && animal->getTeam() == kPlayerTeam;
}

}  // namespace

// The span looks into the member itself, so it must not be kept across a `select`, a clear or
// another call of this method.
std::span<const Ref<IAnimal>> UnitSelector::getSelectedAnimals() {
  std::erase_if(selectedAnimals_, [](const Ref<IAnimal>& animal) { return !animal || !animal->isAlive(); });
  return selectedAnimals_;
}

void UnitSelector::select(IAnimal& animal) {
  // A unit may be both pressed and inside the box, and must still be listed once.
  if (std::ranges::find(selectedAnimals_, Ref(animal)) != selectedAnimals_.end()) return;
  animal.showSelectCircle();
  selectedAnimals_.emplace_back(animal);
}

void UnitSelector::clearSelectedAnimals() {
  for (const Ref<IAnimal>& animal : getSelectedAnimals()) animal->hideSelectCircle();
  selectedAnimals_.clear();
}

void UnitSelector::order(const Ray& ray) {
  // Each order restarts the clock. Two orders 0.25 s apart make the second a run, as 0.25 is below
  // 0.33; the first has already set the units walking.
  const bool run = std::exchange(sinceLastOrder_, 0) < kDoubleClick;
  // A hit on one of the player's own units is no target and falls through to the ground under the
  // pointer, as a move.
  if (const UnitHit target = unitOn(ray); target.animal && !isPlayers(target.animal)) {
    attackCross->showAt(target.point);
    for (const Ref<IAnimal>& animal : getSelectedAnimals()) {
      animal->forceAnimalToAttackChosenEnemy(*target.animal->animalInfo);
    }
  } else if (const std::optional<RayHit> ground = raycast(ray, kPointerReach, kGroundLayers)) {
    if (getSelectedAnimals().empty()) return;
    moveCross->showAt(ground->point);
    makeAnimalsMoveToDestination(ground->point, run);
  }
}

void UnitSelector::makeAnimalsMoveToDestination(const Vec3& destination, bool run) {
  const int count = static_cast<int>(getSelectedAnimals().size());
  if (count == 0) return;
  // The smallest square grid that holds all, centred on the destination. Five units give 3
  // columns; with a spacing of 2 the first slot lies 2 back on both axes, and the fifth unit, in
  // column 1 of row 1, gets the destination itself.
  const int columns = static_cast<int>(std::ceil(std::sqrt(count)));
  // The first unit's separation serves for the whole group; reading it needs the test for an empty
  // selection above.
  const float spacing = selectedAnimals_.front()->forcedMoveFinalDestinationSeparation();
  const Vec3 firstSlot = destination - Vec3(columns - 1, 0, columns - 1) * spacing / 2.f;
  for (int i = 0; i < count; ++i) {
    const Vec3 slot = firstSlot + Vec3(i % columns, 0, i / columns) * spacing;
    IAnimal& animal = *selectedAnimals_[i];
    run ? animal.forceAnimalToRunToDestination(slot) : animal.forceAnimalToWalkToDestination(slot);
  }
}

void UnitSelector::onPointerDown(const PointerEvent& event) {
  isSelecting_ = SandboxMainScript::BATTLE_IN_PROGRESS &&
                 (dragsBox || Input::isHeld(InputKey::Shift) || Input::isHeld(InputKey::Control));
  camRotation->isHeld = isSelecting_;
  // Both corners start at the press, so nothing remains of an earlier box.
  leftClickDownPoint_ = leftClickUpPoint_ = event.position;
}

void UnitSelector::onPointerUp(const PointerEvent& event) {
  // Cleared before any return, so that a battle ending in mid-drag leaves no box behind.
  const bool wasSelecting = std::exchange(isSelecting_, false);
  if (!SandboxMainScript::BATTLE_IN_PROGRESS || !(wasSelecting || camRotation->isTap())) return;
  const Ray ray = rayThrough(leftClickDownPoint_);
  IAnimal* pressed = unitOn(ray).animal;
  // A touch has no secondary button, so its tap doubles as the order; a mouse click goes on to the
  // selection.
  if (event.id != PointerInput::kMouse && camRotation->isTap() && !isPlayers(pressed)) return order(ray);

  // Control adds to the selection, anything else replaces it, and a click on empty ground
  // therefore clears it.
  if (!Input::isHeld(InputKey::Control)) clearSelectedAnimals();
  if (isPlayers(pressed)) select(*pressed);
  if (wasSelecting) selectUnitsFromSelectionBox();
}

void UnitSelector::update() {
  // Real time, so that slow motion does not stretch the double click.
  sinceLastOrder_ += realDeltaTime();
  if (!SandboxMainScript::BATTLE_IN_PROGRESS) return;
  if (Input::wasPressed(InputKey::Secondary) && !Input::isPointerOverInterface())
    order(rayThrough(Input::pointerPosition()));
  if (isSelecting_) drawBox();
}

void UnitSelector::selectUnitsFromSelectionBox() {
  const Camera& camera = *Camera::main();
  const Rect box{glm::min(leftClickDownPoint_, leftClickUpPoint_), glm::max(leftClickDownPoint_, leftClickUpPoint_)};
  for (const Ref<IAnimal>& animal : IAnimal::animalRegister) {
    if (!isPlayers(animal.get())) continue;
    const Vec3 point = camera.worldToScreenPoint(animal->getHeightReferencePos());
    // The depth test leaves out units behind the camera, whose projected point could still fall
    // inside the box. A unit is taken by its one reference point, not by its outline.
    if (point.z >= camera.nearClip && point.z <= camera.farClip && box.contains(Vec2(point))) select(*animal);
  }
}

void UnitSelector::drawBox() const {
  // The canvas counts y from the top and the pointer from the bottom: on a screen 1080 high, 200
  // becomes 880. This swaps which corner is the lower one, so minimum and maximum are taken after
  // it.
  const auto fromTop = [](const Vec2& point) { return Vec2(point.x, screenSize().y - point.y); };
  const Vec2 from = fromTop(leftClickDownPoint_), to = fromTop(leftClickUpPoint_);
  const Rect box{glm::min(from, to), glm::max(from, to)};
  const Rect inner = box.inset(kBorderThickness);

  Canvas& canvas = Canvas::of(scene());
  canvas.drawRect(box, kBoxFill);
  // Strips between the outer and the inner rectangle: top, bottom, left and right, each as thick
  // as the border.
  for (const Rect& edge : {Rect{box.min, {box.max.x, inner.min.y}}, Rect{{box.min.x, inner.max.y}, box.max},
                           Rect{box.min, {inner.min.x, box.max.y}}, Rect{{inner.max.x, box.min.y}, box.max}}) {
    canvas.drawRect(edge, kBoxBorder);
  }
}

}  // namespace tussle
