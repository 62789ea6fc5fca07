/*
 * Draws the overlay for taking a snapshot and connects it to the Viewfinder component. The shade
 * reads the component's frame each time it paints, so it follows the frame without being told of
 * changes. The overlay starts hidden and is handed to the component, whose close and confirm the
 * two buttons call.
 */
#include "app/creations/CreationScreens.h"
#include "creations/editor/Viewfinder.h"
#include "engine/ui/paint/Painter.h"

namespace tussle {
namespace {

constexpr Color kShade = Color::hex(0x0b0e20, 0.6f);
constexpr float kCornerLength = 44;
constexpr float kCornerWidth = 6;

/// Darkens all but the frame, and marks its corners. The pointer goes through it, to turn the camera.
class FrameShade final : public Chained<FrameShade> {
public:
  explicit FrameShade(const Viewfinder& viewfinder) : viewfinder_(viewfinder) {}

private:
  void paint(Painter& painter) override {
    const SnapshotFrame& frame = viewfinder_.frame();
    const Rect all = Canvas::bounds();
    // The frame is given in shares of the canvas and measured from the bottom, while the canvas
    // counts from the top. With bottom 0.1 and height 0.6, the hole starts at 1 - 0.1 - 0.6 = 0.3
    // from the top.
    const Vec2 topLeft = Vec2(frame.left, 1 - frame.bottom - frame.height) * all.size();
    const Rect hole = Rect::at(topLeft, Vec2(frame.width, frame.height) * all.size());
    // The strips above and below take the full width, and those at the sides only the height of
    // the hole. None overlap, as the translucent shade would look darker where two met.
    painter.fill({all.min, {all.max.x, hole.min.y}}, 0, kShade);
    painter.fill({{all.min.x, hole.max.y}, all.max}, 0, kShade);
    painter.fill({{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}}, 0, kShade);
    painter.fill({{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}}, 0, kShade);
    // The whole ring is drawn four times, each time clipped to a square of 88 around one corner,
    // which leaves arms of about 44. The scope ends with each pass, so one clip does not narrow
    // the next.
    for (const float x : {hole.min.x, hole.max.x}) {
      for (const float y : {hole.min.y, hole.max.y}) {
        const Painter::Scope scope(painter);
        painter.clip(Rect::around({x, y}, Vec2(2 * kCornerLength)));
        painter.ring(hole.inset(-kCornerWidth), 2 * kCornerWidth, kCornerWidth, theme::kGold);
      }
    }
  }

  const Viewfinder& viewfinder_;
};

}  // namespace

Viewfinder& addViewfinder(const SandboxScreen& ui) {
  auto& viewfinder = ui.screen.add<Viewfinder>();
  viewfinder.editorTools = ui.editor.object();
  viewfinder.unitPlacer = ui.sandbox.unitPlacer;

  FrameShade& overlay = ui.screen.child<FrameShade>("viewfinder", viewfinder).hidden();
  viewfinder.overlay = overlay.object();
  overlay.label("viewfinder.text", theme::kHeading).anchor(Anchor::Top, {0, 20});
  Panel& buttons = overlay.row().gap(16).anchor(Anchor::Bottom, {0, 40});
  buttons.button("cancel", "common.cancel").tone(Tone::Slate).onClick([&viewfinder] { viewfinder.close(); });
  buttons.button("ok", "viewfinder.snap", "camera").tone(Tone::Green).onClick([&viewfinder] { viewfinder.confirm(); });
  return viewfinder;
}

}  // namespace tussle
