/*
 * Describes a rectangle by two corners and derives size, centre and shifted copies from them,
 * without ever changing the original.
 */
#pragma once

#include "engine/core/Math.h"

namespace tussle {

/// A rectangle on the screen: y grows downwards.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect at(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  Vec2 size() const { return max - min; }
  float width() const { return max.x - min.x; }
  float height() const { return max.y - min.y; }
  Vec2 centre() const { return (min + max) / 2.f; }
  bool isEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The min edges count as inside and the max edges don't, so of two rectangles side by side only
  // one contains a point on their common edge.
  bool contains(Vec2 point) const { return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y; }

  Rect inset(float by) const { return {min + by, max - by}; }
  Rect moved(Vec2 by) const { return {min + by, max + by}; }
  // Without an overlap the corners cross, which `isEmpty` reports: x from 0 to 10 within 20 to 30
  // gives min 20, max 10.
  Rect within(const Rect& bounds) const { return {glm::max(min, bounds.min), glm::min(max, bounds.max)}; }
};

}  // namespace tussle
