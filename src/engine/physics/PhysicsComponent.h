#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace tussle::physics {

class PhysicsSystem;

/// What bodies, colliders and joints share. Changes to them are cheap: they are noted, and handed to the simulation
/// together before the next step or query.
class PhysicsComponent : public Component {
protected:
  /// Each stage builds on the ones before.
  enum Stage : unsigned char { kBodies, kColliders, kShapeOfMass, kMass, kJoints, kStageCount };

  /// Asks for a call of `sync`. Before the component wakes there is nothing to keep up with.
  void queue(Stage stage);
  virtual void sync(Stage stage) = 0;

  void awake() override;
  /// Once awake.
  PhysicsSystem& system() const { return *system_; }
  /// Applies what is queued in the whole scene.
  void catchUp() const;

  /// Answers `sound`. If that is false, it logs a fault about a value that is being refused.
  bool accept(bool sound, std::string_view what) const {
    if (!sound) [[unlikely]]
      refuse(what);
    return sound;
  }
  /// Finite and not negative.
  static bool isAmount(float value) { return value >= 0 && value <= kLargestValue; }
  /// Finite, and small enough to be squared.
  static bool isSound(const Vec3& value) { return lengthSquared(value) <= kLargestValue * kLargestValue; }

private:
  friend class PhysicsSystem;

  static constexpr float kLargestValue = 1e15f;

  void refuse(std::string_view what) const;

  PhysicsSystem* system_ = nullptr;
  unsigned char queuedStages_ = 0;
};

}  // namespace tussle::physics
