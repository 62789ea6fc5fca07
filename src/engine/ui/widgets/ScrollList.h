#pragma once

#include "engine/ui/Widget.h"

namespace tussle {

/// A column (or with `flow(Flow::Row)` a row) that scrolls by drag and wheel when its children don't fit.
/// Give it a size or a greatest size, or leave it to take what its row or column has left.
class ScrollList final : public Chained<ScrollList> {
public:
  ScrollList();

  bool canScroll() const { return range_ > 0; }
  /// Points from the start.
  float scroll() const { return scroll_; }
  void scrollTo(float points);

private:
  friend class PointerRouter;

  void grab();
  void dragBy(Vec2 points);
  void letGo() { grabbed_ = false; }
  void turnWheel(float notches);

  Vec2 measureContent(float maxWidth) override;
  void arrangeContent(const Rect& area) override;
  void paint(Painter& painter) override;
  bool clipsChildren() const override { return canScroll(); }
  int axis() const { return layout.flow == Flow::Row ? 0 : 1; }
  void coast();

  float scroll_ = 0;
  float range_ = 0;
  /// Points a second, kept after the finger lifts.
  float speed_ = 0;
  float draggedThisFrame_ = 0;
  bool grabbed_ = false;
};

}  // namespace tussle
