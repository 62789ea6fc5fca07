#pragma once

#include <vector>

#include "engine/navigation/Navigation.h"
#include "engine/scene/Component.h"

namespace tussle {

/// While it is enabled, moves its object along a path to a destination. A script that moves the object ends the path.
class NavAgent final : public Component {
public:
  /// Metres a second.
  float speed = 3.5f;
  AgentSize size = AgentSize::Human;

  /// Plans from where the object is now. Until the mesh there is built it heads straight.
  void setDestination(const Vec3& destination);
  /// Puts the object there and ends the path.
  void warp(const Vec3& point);
  /// The corners still ahead.
  const std::vector<Vec3>& path() const { return path_; }

private:
  void lateUpdate() override;
  void onDisable() override { path_.clear(); }
  void plan();
  void advance(float reach);

  std::vector<Vec3> path_;
  Vec3 destination_{0};
  Vec3 leftAt_{0};
  bool awaitsMesh_ = false;
};

/// A box that paths go round, or over where it is low or sloped. It counts wherever its object comes to rest, and not
/// while that moves, so a toppled wall opens the way.
class NavObstacle final : public Component {
public:
  /// In the object's own space, before its scale.
  explicit NavObstacle(const Vec3& size, const Pose& centre = {}) : size_(size), centre_(centre) {}

private:
  void start() override { settle(); }
  void update() override;
  void onDisable() override { lift(); }
  void settle();
  void lift();
  bool hasMoved() const;

  Vec3 size_;
  Pose centre_;
  Pose seenAt_;
  float nextCheck_ = 0;
  std::optional<int> box_;
};

}  // namespace tussle
