#pragma once

#include <array>

#include "weapons/mounted/Turret.h"

namespace tussle {

/// A turret of four rockets on a driven joint. It turns to its own nearest enemy and, once it points close enough,
/// looses the four one after another along its axis; two seconds later it holds four again.
class RocketLauncher final : public Turret {
public:
  static constexpr int kRockets = 4;

  RocketLauncher();
  static void build(Object& root);

private:
  /// The nearer the target, the wider the aim that it fires with.
  bool isReady(const Vec3& target) const override;
  void fire() override;
  void loose(int slot) const;
  void reload() const;

  std::array<Ref<Object>, kRockets> slots_;
};

}  // namespace tussle
