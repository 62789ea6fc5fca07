#pragma once

#include "engine/ui/Widget.h"

namespace tussle {

/// Holds other widgets: a row, a column, a grid or a stack, with or without a backing.
class Panel final : public Chained<Panel> {
public:
  explicit Panel(Level level = Level::Inline) { level_ = level; }

  /// Also gives it the padding that suits the backing, and makes it stop the pointer.
  Panel& backing(Backing backing);
  /// A flat wash behind it, from the first colour at the top (or on the left) to the second.
  Panel& wash(const Color& from, const Color& to, Flow direction = Flow::Column);

private:
  struct Wash {
    Color from;
    Color to;
    Flow direction;
  };

  void paint(Painter& painter) override;

  Backing backing_ = Backing::None;
  std::optional<Wash> wash_;
};

}  // namespace tussle
