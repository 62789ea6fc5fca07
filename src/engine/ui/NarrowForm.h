#pragma once

#include <functional>
#include <optional>

#include "engine/scene/Component.h"

namespace tussle {

/// Gives a widget a second form for a narrow canvas, one with fewer points across than `Canvas::kLeastSize`: it calls
/// `apply(true)` while the canvas is narrow and `apply(false)` while it is not, once it is switched on and again
/// whenever the window's width crosses that line, before the interface is laid out.
class NarrowForm final : public Component {
public:
  explicit NarrowForm(std::function<void(bool isNarrow)> apply) : apply_(std::move(apply)) {}

private:
  void onEnable() override { follow(); }
  void lateUpdate() override { follow(); }
  void follow();

  std::function<void(bool)> apply_;
  std::optional<bool> applied_;
};

}  // namespace tussle
