#include "engine/ui/Canvas.h"

#include <algorithm>
#include "engine/render/Camera.h"
#include "engine/render/Overlay.h"
#include "engine/render/Renderer.h"
#include "engine/ui/paint/Painter.h"
#include "engine/ui/widgets/Panel.h"

namespace tussle {

Panel& Canvas::screen() {
  if (!screen_) screen_ = scene_.createObject("screen").add<Panel>(Level::Screen);
  return *screen_;
}

Rect Canvas::bounds() {
  return {Vec2(0), screenSize() / pixelsPerPoint()};
}

float Canvas::pixelsPerPoint() {
  constexpr float kLeast = theme::kLeastTouchPixels / theme::kTouchSize;
  return std::max(std::min(screenSize().x / kLeastSize.x, screenSize().y / kLeastSize.y), kLeast);
}

bool Canvas::isNarrow() {
  constexpr float kRounding = 0.5f;
  return bounds().width() < kLeastSize.x - kRounding;
}

Vec2 Canvas::toPoint(Vec2 position) {
  return Vec2(position.x, screenSize().y - position.y) / pixelsPerPoint();
}

Vec2 Canvas::toPosition(Vec2 point) {
  return {point.x * pixelsPerPoint(), screenSize().y - point.y * pixelsPerPoint()};
}

void Canvas::draw(Overlay& overlay) {
  Painter painter(overlay, pixelsPerPoint(), bounds());
  for (const auto& [pixels, color] : rects_) {
    painter.fill({pixels.min / pixelsPerPoint(), pixels.max / pixelsPerPoint()}, 0, color);
  }
  for (Widget* level : levels()) level->draw(painter);
}

Image Canvas::capture() {
  Overlay overlay;
  draw(overlay);
  const glm::ivec2 size(screenSize());
  return drawPicture(scene_, {.width = size.x, .height = size.y, .overlay = &overlay});
}

Widget* Canvas::widgetAt(Vec2 point) const {
  const std::vector<Widget*> shown = levels();
  for (auto level = shown.rbegin(); level != shown.rend(); ++level) {
    if (Widget* found = (*level)->widgetAt(point)) return found;
  }
  return nullptr;
}

std::vector<Widget*> Canvas::levels() const {
  std::vector<Widget*> shown;
  for (const Ref<Widget>& level : levels_) {
    if (level && level->isRunning()) shown.push_back(level.get());
  }
  return shown;
}

Widget* Canvas::frontLevel() const {
  const std::vector<Widget*> shown = levels();
  const auto front = std::ranges::find_if(shown.rbegin(), shown.rend(),
                                          [](const Widget* level) { return level->pointerRole != PointerRole::None; });
  if (front != shown.rend()) return *front;
  return shown.empty() ? nullptr : shown.front();
}

void Canvas::playClick() const {
  if (clickSound) clickSound();
}

void Canvas::handlePointers() {
  rects_.clear();
  router_.routeFrame();
}

void Canvas::endFrame() {
  ++layoutPass_;
  for (Widget* level : levels()) level->arrange(bounds());
}

void Canvas::raise(Widget& widget) {
  std::erase_if(levels_, [&](const Ref<Widget>& level) { return !level || level == &widget; });
  const auto above = std::ranges::find_if(levels_, [&](const auto& level) { return level->level_ > widget.level_; });
  levels_.emplace(above, widget);
  // It stops the pointer at once, even before it has been laid out.
  widget.rect_ = bounds();
}

}  // namespace tussle
