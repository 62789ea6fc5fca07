#pragma once

#include <vector>

#include "engine/scene/Object.h"

// Small components that make one object go along with another.
namespace tussle {

/// Every physics step, turns finger bones as their references are turned. A creature's own clips need none: they turn a
/// bone without a body directly.
class HandFingersAngleCopy final : public Component {
public:
  struct Finger {
    Ref<Object> reference;
    Ref<Object> target;
  };

  std::vector<Finger> fingers;

private:
  void fixedUpdate() override;
};

/// For ten fingers, where the other has eight and two thumbs.
using HandFingersAngleCopy2 = HandFingersAngleCopy;

/// Gives `target` this object's local rotation every frame.
class LocalAngleCopier final : public Component {
public:
  Ref<Object> target;

private:
  void update() override;
};

/// Gives `target` this object's world rotation every frame.
class GlobalAngleCopier final : public Component {
public:
  Ref<Object> target;

private:
  void update() override;
};

/// Keeps this object at an offset in the world from `refObject`, every frame.
class PositionCopy : public Component {
public:
  Ref<Object> refObject;
  Vec3 offset{0};
  /// Measures `offset` when it starts.
  bool keepCurrentOffset = false;

private:
  void start() override;
  void update() override;
};

/// Keeps this object `height` metres above `reference`.
class PositionerWithHeightOffset final : public PositionCopy {
public:
  PositionerWithHeightOffset(Object& reference, float height);
};

/// Switches `target`, which may be empty, on and off with itself.
class StateCopier final : public Component {
public:
  Ref<Object> target;

private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace tussle
