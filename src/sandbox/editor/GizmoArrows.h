#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Object.h"

namespace tussle {

/// A handle of three arrows, each of which drags an object along one axis.
///
/// An arrow has a collider on the gizmo layer and an animator with the states "Highlight" and "Idle". It moves the
/// handle along its parent's z. Its first child, shown while it is held, is the surface on which the drag is measured.
class GizmoArrows final : public Component {
public:
  std::vector<Ref<Object>> arrows;

  void setObjectToMove(Object& objectToMove) { objectToMove_ = objectToMove; }

private:
  void onDisable() override { hold(nullptr); }
  void update() override;
  void hold(Object* arrow);
  void dragTo(const Vec3& point);

  Ref<Object> objectToMove_;
  Ref<Object> selectedArrow_;
  /// Where along the arrow the drag began.
  std::optional<float> posOffset_;
};

}  // namespace tussle
