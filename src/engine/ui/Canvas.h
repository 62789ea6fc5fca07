#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "engine/ui/input/PointerRouter.h"

namespace tussle {

class Overlay;
struct Image;

/// A scene's interface: lays its widgets out at the end of each frame, hands them the pointer, and draws them.
/// It is measured in points, and is at least 1280 x 720 of them whatever the window's shape, unless the window is so
/// small that a thumb's target would fall under `theme::kLeastTouchPixels`: it keeps those, and has fewer points
/// (960 x 720 at 800 x 600).
class Canvas final : public System {
public:
  static constexpr Vec2 kLeastSize{1280, 720};

  explicit Canvas(Scene& scene) : scene_(scene) {}
  static Canvas& of(Scene& scene) { return scene.system<Canvas>(); }

  /// The widget that fills the window, and in which a screen is built.
  Panel& screen();

  static float pixelsPerPoint();
  static Rect bounds();
  /// Whether it has fewer points across than its least size, which a screen meets with its `NarrowForm`.
  static bool isNarrow();
  /// Between the positions of `Input` and the places of widgets.
  static Vec2 toPoint(Vec2 position);
  static Vec2 toPosition(Vec2 point);

  /// A plain rectangle under all widgets, for this frame only. In window pixels from the top left corner.
  void drawRect(const Rect& pixels, const Color& color) { rects_.push_back({pixels, color}); }
  /// Adds the interface, as last laid out, to the frame's overlay.
  void draw(Overlay& overlay);
  /// The whole frame, world and interface, at the window's size.
  Image capture();

  /// The top widget there that takes the pointer.
  Widget* widgetAt(Vec2 point) const;
  /// The shown widgets that cover the screen, bottom first.
  std::vector<Widget*> levels() const;
  /// The top level that stops the pointer, or else the bottom one: where keys go.
  Widget* frontLevel() const;
  PointerRouter& router() { return router_; }
  long layoutPass() const { return layoutPass_; }

  /// The sound of the controls that have no behaviour of their own to play one: toggles, drop-downs, closing buttons.
  std::function<void()> clickSound;
  void playClick() const;

private:
  friend class Widget;

  struct PlainRect {
    Rect pixels;
    Color color;
  };

  void handlePointers() override;
  void endFrame() override;
  void raise(Widget& widget);

  Scene& scene_;
  Ref<Panel> screen_;
  std::vector<Ref<Widget>> levels_;
  std::vector<PlainRect> rects_;
  PointerRouter router_{*this};
  long layoutPass_ = 0;
};

}  // namespace tussle
