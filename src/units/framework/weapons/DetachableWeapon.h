#pragma once

#include "engine/scene/Component.h"

namespace tussle {

class Collider;

/// A weapon or piece of armour that is built into a unit and drops off once: at its death, or when its type says so.
/// Dropping destroys this component, so a reference to it tests true while the unit still holds the piece.
class DetachableWeapon : public Component {
public:
  /// Kilograms.
  float detachedMass = 0.5f;
  /// For a piece that is not solid while it is held: what it then lies on. Switched on by the drop; may be empty.
  Ref<Collider> looseCollider;

  void detach();

protected:
  void awake() override;
  virtual void detachExtra() {}

private:
  /// The root of the unit, under which the piece hangs once it has dropped.
  Ref<Object> animal_;
  bool detached_ = false;
};

}  // namespace tussle
