#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace tussle {

/// Four arrowheads that close in on the place of an order and vanish, in real time.
class OrderCross final : public Component {
public:
  static OrderCross& create(Scene& scene, const char* name, const Color& color);

  void showAt(const Vec3& point);

private:
  void update() override;

  float age_ = 0;
};

}  // namespace tussle
