/*
 * Turns a held pointer into a drag along one axis. Each frame `update` casts a ray at the gizmo
 * layer; the press picks an arrow through `hold`, later hits go to `dragTo`, and release lets go.
 */
#include "sandbox/editor/GizmoArrows.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/input/Input.h"
#include "sandbox/camera/CameraControls.h"

namespace tussle {

void GizmoArrows::update() {
  if (!Input::isHeld(InputKey::Primary)) return hold(nullptr);
  const auto hit = raycast(rayThrough(Input::pointerPosition()), kPointerReach, {Layer::Gizmo});
  if (!hit) return;
  Object& pressed = hit->collider->object();
  if (selectedArrow_) {
    dragTo(hit->point);
  } else if (Input::wasPressed(InputKey::Primary) && std::ranges::count(arrows, Ref(pressed)) > 0) {
    hold(&pressed);
  }
}

void GizmoArrows::hold(Object* held) {
  if (selectedArrow_ == held) return;
  selectedArrow_ = held;
  posOffset_.reset();
  for (const Ref<Object>& arrow : arrows) {
    arrow->get<Animator>().play(arrow == held ? "Highlight" : "Idle");
    arrow->children().front()->setActive(arrow == held);
    // With the arrows' colliders off during a drag, the ray passes through them to the held
    // arrow's surface.
    arrow->get<Collider>().setEnabled(!held);
  }
}

void GizmoArrows::dragTo(const Vec3& point) {
  const Object& axis = *selectedArrow_->parent();
  const float along = axis.toLocalPoint(point).z;
  // The first hit only sets the offset, so the handle does not jump to the pointer. From 0.3, a
  // hit at 0.5 moves it by 0.2.
  if (!posOffset_) posOffset_ = along;
  object().setPosition(position() + axis.forward() * (along - *posOffset_));
  if (objectToMove_) objectToMove_->setPosition(position());
}

}  // namespace tussle
