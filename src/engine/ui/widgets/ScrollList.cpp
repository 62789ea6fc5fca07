/*
 * Shifts its children along one axis by `scroll_`, which stays between 0 and `range_`. Drags and
 * the wheel move it at once, and each arrangement measures the overflow anew, lets the list coast
 * and then places the children. Whatever is written for `axis()` holds for rows and columns alike,
 * with `1 - axis()` as the side where the bar lies.
 */
#include "engine/ui/widgets/ScrollList.h"

#include "engine/ui/paint/Painter.h"

namespace tussle {
namespace {

constexpr float kWheelStep = 70;
/// The share of its speed that a coasting list loses, per second.
constexpr float kFriction = 5;
constexpr float kBarWidth = 6;
/// Kept free for the bar beside the children.
constexpr float kBarLane = 11;

}  // namespace

ScrollList::ScrollList() {
  pointerRole = PointerRole::Solid;
  flow(Flow::Column).gap(theme::kGap).grow();
}

void ScrollList::scrollTo(float points) {
  scroll_ = glm::clamp(points, 0.f, range_);
}

void ScrollList::grab() {
  grabbed_ = true;
  speed_ = 0;
}

void ScrollList::dragBy(Vec2 points) {
  // Added up, since several drags may come before `coast` turns them into a speed.
  draggedThisFrame_ -= points[axis()];
  scrollTo(scroll_ - points[axis()]);
}

void ScrollList::turnWheel(float notches) {
  speed_ = 0;
  scrollTo(scroll_ - notches * kWheelStep);
}

void ScrollList::coast() {
  const float seconds = realDeltaTime();
  const float dragged = std::exchange(draggedThisFrame_, 0);
  // Averaging with the last speed evens out jerks: 10 points in each 0.02 s give 250 points a
  // second, then 375. A frame of no length would divide by zero.
  if (grabbed_ && seconds > 0) speed_ = (speed_ + dragged / seconds) / 2;
  // The exponential makes the loss depend on the time passed and not on the number of frames.
  if (!grabbed_) speed_ *= std::exp(-kFriction * seconds);
  scrollTo(scroll_ + (grabbed_ ? 0 : speed_ * seconds));
}

Vec2 ScrollList::measureContent(float maxWidth) {
  Vec2 size = Widget::measureContent(axis() == 0 ? Layout::kUnbounded : maxWidth);
  if (canScroll()) size[1 - axis()] += kBarLane;
  return size;
}

void ScrollList::arrangeContent(const Rect& area) {
  Rect content = area;
  if (canScroll()) content.max[1 - axis()] -= kBarLane;
  const float length = Widget::measureContent(axis() == 0 ? Layout::kUnbounded : content.width())[axis()];
  // Rounding down keeps an overflow of less than one point from making the list scroll.
  range_ = std::max(0.f, std::floor(length - area.size()[axis()]));
  // Needs the new `range_`: it clamps the scroll even at rest, so a list whose content shrank does
  // not stay past its end.
  coast();
  content.min[axis()] -= scroll_;
  // The content's box is longer than the place by `range_`. With a place from 0 to 100, a range of
  // 200 and a scroll of 50, it runs from -50 to 250.
  content.max[axis()] += range_ - scroll_;
  Widget::arrangeContent(content);
}

void ScrollList::paint(Painter& painter) {
  if (!canScroll()) return;
  Rect track = rect();
  track.min[1 - axis()] = track.max[1 - axis()] - kBarWidth;
  const float length = track.size()[axis()];
  Rect bar = track;
  // The bar takes the visible share of the track: with length 100, range 100 and scroll 50 it runs
  // from 25 to 75.
  bar.min[axis()] += length * scroll_ / (length + range_);
  bar.max[axis()] -= length * (range_ - scroll_) / (length + range_);
  painter.fill(track, kBarWidth / 2, theme::kInk.withAlpha(0.55f));
  painter.fill(bar, kBarWidth / 2, theme::kSoft);
}

}  // namespace tussle
