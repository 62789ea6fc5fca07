#pragma once

#include "engine/scene/Component.h"

namespace tussle {

struct PointerEvent {
  /// Window pixels from the bottom left corner, as in `Input`.
  Vec2 position{0};
  /// The same place as the widgets measure it: points from the top left corner.
  Vec2 point{0};
  int id = 0;
};

/// A behaviour that reacts to the pointer on its object's widget. The top widget under the pointer takes a press, and
/// all the enabled handlers on its object hear of it; the drags and the release follow it there.
///
///     class UndoButton : public PointerHandler {
///       void onPointerDown(const PointerEvent&) override { mainScript->undoChange(); }
///     };
///     toolbar.iconButton("undo", "undo").add<UndoButton>();
class PointerHandler : public Component {
public:
  /// Inside a list that can scroll, it comes only once the press has turned out to be a tap.
  virtual void onPointerDown(const PointerEvent&) {}
  virtual void onDrag(const PointerEvent&) {}
  virtual void onPointerUp(const PointerEvent&) {}
  /// A finger enters when it comes down or slides in, and exits when it lifts.
  virtual void onPointerEnter(const PointerEvent&) {}
  virtual void onPointerExit(const PointerEvent&) {}
};

}  // namespace tussle
