#pragma once

#include "engine/scene/Object.h"

// Small components that make one object go along with another. Fingers need none: a clip turns a bone without a body
// directly.
namespace tussle {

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
