#pragma once

#include <string_view>

#include "units/framework/holds/ClawHook.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

class Animator;

/// A spike, blade or horn: the model, and the line from its root to its point.
struct SpikeShape {
  std::string_view model;
  Vec3 point;
  /// Metres from that line within which it catches.
  float radius = 0.15f;
  ClawHookSettings hook;
};

/// Impales the enemy that it touches, and holds and hurts it for a while.
class Spike : public MountedPart {
public:
  static void build(Object& root, const SpikeShape& shape);

protected:
  void shapeAs(const SpikeShape& shape);
};

/// A spike that has grown there: it stays on the corpse.
class OrganicSpike final : public Spike {
public:
  static void build(Object& root, const SpikeShape& shape);

  void deactivate(bool detach) override;
};

/// A spike on a piston, which stabs all through the battle.
class Piercer final : public MountedPart {
public:
  static void build(Object& root);

private:
  void activateExtra() override;
  void deactivateExtra() override;

  Ref<Animator> animator_;
};

}  // namespace tussle
