/*
 * Drags a gizmo arrow with a simulated mouse under a camera that looks straight down, and checks
 * that the object follows along one axis only.
 */
#include "sandbox/editor/GizmoArrows.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/render/Camera.h"
#include "support/TestSupport.h"
#include "support/ui/UiDriver.h"

namespace tussle {
namespace {

TEST(GizmoArrowsTest, AnArrowDragsItsObjectAlongItsOwnAxisOnly) {
  Scene scene;
  Canvas::of(scene);  // It takes the input in.
  UiDriver ui(scene);
  ui.pointer = PointerInput::kMouse;
  const Camera& camera = scene.createObject("Camera", {kUp * 20.f, fromEuler({90, 0, 0})}).add<Camera>();
  Object& moved = scene.createObject("Moved");

  auto& gizmo = scene.createObject("Gizmo").add<GizmoArrows>();
  // The quarter turn points the arrow's forward along world x, so its own axis differs from the
  // world's forward.
  Object& arrow = gizmo.object().addChild("Axis", {Vec3(0), fromYaw(90)}).addChild("Arrow");
  Object& surface = arrow.addChild("Surface");
  surface.setActive(false);
  for (const auto& [part, side] : {std::pair{&arrow, 1.f}, {&surface, 100.f}}) {
    part->setLayer(Layer::Gizmo);
    // Both boxes are 1 cm thick and lie flat, facing the camera, where the pointer's ray can hit
    // them.
    part->add<BoxCollider>(Vec3(side, 0.01f, side));
  }
  arrow.add<Animator>(makeClips({Clip("Idle", 1), Clip("Highlight", 1)}));
  gizmo.arrows = {arrow};
  gizmo.setObjectToMove(moved);
  ui.runFrames();

  // The pointer also strays 3 m along z, and none of that may reach the object.
  ui.drag(camera.worldToScreenPoint({}), camera.worldToScreenPoint({5, 0, 3}));
  EXPECT_THAT(moved.position().x, testing::AllOf(testing::Gt(3), testing::Lt(5.1f)));
  EXPECT_NEAR(moved.position().z, 0, 0.01f);
  EXPECT_FALSE(surface.isActive());
}

}  // namespace
}  // namespace tussle
