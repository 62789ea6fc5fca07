#pragma once

#include <optional>
#include <span>

#include "engine/ui/Rect.h"

namespace tussle {

class Widget;

enum class Flow {
  /// One upon another, each filling the whole unless it has a size or an anchor.
  Stack,
  Row,
  Column,
  /// Columns of equal width, filled row by row.
  Grid,
};

enum class Align { Start, Centre, End, Stretch };

enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

struct Insets {
  Vec2 topLeft{0};
  Vec2 bottomRight{0};

  Vec2 total() const { return topLeft + bottomRight; }
  Rect inside(const Rect& rect) const { return {rect.min + topLeft, rect.max - bottomRight}; }
};

/// How a widget takes its place, and how it places its children. Lengths are points.
struct Layout {
  static constexpr float kUnbounded = 1e6f;

  /// 0 leaves that direction to the content and the parent.
  Vec2 size{0};
  Vec2 minSize{0};
  Vec2 maxSize{kUnbounded};
  /// Its share of the room that a row or a column has left over, or lacks.
  float grow = 0;
  /// Takes it out of the flow and pins it to the parent's edge.
  std::optional<Anchor> anchor;
  /// From that edge inwards; along a centred direction, right or down.
  Vec2 margin{0};

  Flow flow = Flow::Stack;
  int columns = 1;
  float gap = 0;
  Insets padding;
  /// Across the flow, and along it.
  Align align = Align::Stretch;
  Align justify = Align::Start;
};

/// The size that `children` need when they flow within `maxWidth`.
Vec2 measureFlow(const Layout& layout, std::span<Widget* const> children, float maxWidth);
void arrangeFlow(const Layout& layout, std::span<Widget* const> children, const Rect& area);
void arrangeAnchored(Widget& child, const Rect& area);

}  // namespace tussle
