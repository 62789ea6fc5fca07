/*
 * Lays out, draws and hit-tests a tree of widgets. Sizes come up through `measure`, rectangles go
 * down through `arrange`, and `draw` and `widgetAt` then work from the rectangles stored last.
 * Widgets above the inline level stay out of their parent's tree and report to the canvas when
 * enabled.
 */
#include "engine/ui/Widget.h"

#include <algorithm>
#include "engine/ui/Canvas.h"
#include "engine/ui/paint/Painter.h"

namespace tussle {
namespace {

constexpr float kEntranceSeconds = 0.18f;
constexpr float kEntranceScale = 0.82f;

/// From 0 to 1, a little beyond, and back.
float overshoot(float t) {
  constexpr float kSpring = 1.9f;
  const float rest = t - 1;
  // Halfway, `rest` is -0.5 and the result 1 + 0.25 * 0.45 = 1.1125; at 0 and 1 it is exactly 0
  // and 1.
  return 1 + rest * rest * ((kSpring + 1) * rest + kSpring);
}

}  // namespace

Widget* Widget::parent() const {
  return level_ == Level::Inline && object().parent() ? object().parent()->find<Widget>() : nullptr;
}

std::vector<Widget*> Widget::children() const {
  std::vector<Widget*> shown;
  for (const Object* child : object().children()) {
    Widget* widget = child->isActive() ? child->find<Widget>() : nullptr;
    if (widget && widget->level_ == Level::Inline) shown.push_back(widget);
  }
  return shown;
}

std::vector<Widget*> Widget::flowingChildren() const {
  std::vector<Widget*> flowing = children();
  // Anchored children take no room in the flow; `arrange` places them separately.
  std::erase_if(flowing, [](const Widget* child) { return child->layout.anchor.has_value(); });
  return flowing;
}

Canvas& Widget::canvas() const {
  return Canvas::of(scene());
}

bool Widget::isInFront() const {
  const Widget* top = this;
  while (const Widget* above = top->parent()) top = above;
  return canvas().frontLevel() == top;
}

Vec2 Widget::measure(float maxWidth) {
  // Rows ask their children several times over, which would multiply with every row inside a row.
  const long pass = canvas().layoutPass();
  // A size stays good for any limit between its own width and the one it was measured with. If 400
  // gave a width of 250, then 300 reuses it, while 200 or 500 measures again.
  if (measured_.pass == pass && maxWidth <= measured_.maxWidth && maxWidth >= measured_.size.x) return measured_.size;

  const float limit = layout.size.x > 0 ? layout.size.x : std::min(maxWidth, layout.maxSize.x);
  Vec2 size = measureContent(limit - layout.padding.total().x) + layout.padding.total();
  // The minimum is applied last, so it wins over the maximum and over `maxWidth`. A fixed size,
  // set below, overrides both.
  size = glm::max(layout.minSize, glm::min(size, Vec2(limit, layout.maxSize.y)));
  for (const int axis : {0, 1}) {
    if (layout.size[axis] > 0) size[axis] = layout.size[axis];
  }
  measured_ = {pass, maxWidth, size};
  return size;
}

void Widget::arrange(const Rect& place) {
  ease(entrance_, 1, kEntranceSeconds);
  // Object positions have y up and rectangles y down, hence the sign. The shift comes after the
  // parent's layout, so it moves this widget and its contents but not its siblings.
  rect_ = place.moved({object().localPosition().x, -object().localPosition().y});
  arrangeContent(layout.padding.inside(rect_));
  for (Widget* child : children()) {
    // Pinned to the full rectangle, not to the area inside the padding.
    if (child->layout.anchor) arrangeAnchored(*child, rect_);
  }
}

Vec2 Widget::measureContent(float maxWidth) {
  return measureFlow(layout, flowingChildren(), maxWidth);
}

void Widget::arrangeContent(const Rect& area) {
  arrangeFlow(layout, flowingChildren(), area);
}

void Widget::draw(Painter& painter) {
  const Painter::Scope scope(painter);
  painter.fade(opacity);
  painter.scale(Vec2(object().localScale()), rect_.centre());
  if (popsIn_) {
    // Fully opaque halfway through the entrance, while the scale is still settling.
    painter.fade(clamp01(2 * entrance_));
    painter.scale(Vec2(glm::mix(kEntranceScale, 1.f, overshoot(entrance_))), rect_.centre());
  }
  if (!painter.shows(rect_)) return;
  paint(painter);
  // Clips after `paint`, so only the children are cut off at the edge.
  if (clipsChildren()) painter.clip(rect_);
  for (Widget* child : children()) child->draw(painter);
}

Widget* Widget::widgetAt(Vec2 point) {
  const bool inside = rect_.contains(point);
  if (!inside && clipsChildren()) return nullptr;
  const std::vector<Widget*> shown = children();
  // Goes backwards because later children are drawn over earlier ones.
  for (auto child = shown.rbegin(); child != shown.rend(); ++child) {
    if (Widget* found = (*child)->widgetAt(point)) return found;
  }
  return inside && pointerRole != PointerRole::None ? this : nullptr;
}

void Widget::onEnable() {
  entrance_ = 0;
  if (level_ != Level::Inline) canvas().raise(*this);
}

void Widget::ease(float& value, float target, float duration) {
  // The step is a share of 1, so going from 0 to 1 takes `duration` seconds.
  value = moveTowards(value, target, realDeltaTime() / duration);
}

}  // namespace tussle
