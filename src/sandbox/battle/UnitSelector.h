#pragma once

#include <span>
#include <vector>

#include "engine/ui/input/PointerHandler.h"

namespace tussle {

class CamRotationTouch;
class IAnimal;
class OrderCross;

/// Picks units of team 1 during a battle, and gives them orders.
///
/// A tap selects one unit, and with Control adds it. A drag turns the camera, unless Shift or Control is held or
/// `dragsBox` is set: then it selects all in its box. The right button orders an attack on an enemy, or a walk to a
/// place, and a run when clicked twice. A finger has no right button, so its tap beside the player's units orders.
class UnitSelector final : public PointerHandler {
public:
  Ref<CamRotationTouch> camRotation;
  Ref<OrderCross> moveCross;
  Ref<OrderCross> attackCross;
  /// For a button, since a finger has no Shift.
  bool dragsBox = false;

  /// The living ones, in the order of selecting.
  std::span<const Ref<IAnimal>> getSelectedAnimals();
  void select(IAnimal& animal);
  void clearSelectedAnimals();
  /// What the right button does, given the ray through the pointer.
  void order(const Ray& ray);
  /// Into a square grid about the destination.
  void makeAnimalsMoveToDestination(const Vec3& destination, bool run);

  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override { leftClickUpPoint_ = event.position; }
  void onPointerUp(const PointerEvent& event) override;

private:
  void update() override;
  void selectUnitsFromSelectionBox();
  void drawBox() const;

  std::vector<Ref<IAnimal>> selectedAnimals_;
  bool isSelecting_ = false;
  Vec2 leftClickDownPoint_{0};
  Vec2 leftClickUpPoint_{0};
  /// Real seconds, so that a double click feels the same in slow motion and in a pause.
  float sinceLastOrder_ = 100;
};

}  // namespace tussle
