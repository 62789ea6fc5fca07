#pragma once

#include "creations/parts/BodyPart.h"

namespace tussle {

/// What sets one claw apart from another, at scale 1.
struct ClawValues {
  /// Metres from its first bone to the enemy.
  float distanceToHit = 0;
  /// Newtons that draw the striking bone back, and then drive it at the enemy.
  float pullBackForce = 0;
  float hitForce = 0;
};

/// A jointed arm that finds its own enemy, winds up, strikes at the nearest aim point and hooks in. Its file has three
/// bodies, the striking one last, a hook and the markers `pullRef` and `pullPos`.
class AttachableClaw final : public BodyPart {
public:
  static constexpr PartLife kLife{.takesMultiplier = true};

  explicit AttachableClaw(const ClawValues& values) : values_(values) {}

  enum class State { Ready = 1, WindUp, Strike, Hooked = 1000 };
  State state() const { return state_; }

private:
  void link(const Rig& rig) override;
  void process() override;

  void ready(const Vec3& target);
  void windUp(const Vec3& target);
  void strike(const Vec3& target);
  void hooked();
  bool isPiercing() const;

  ClawValues values_;
  Ref<Object> pullRef_;
  Ref<Object> pullPos_;
  State state_ = State::Ready;
  float nextTimeToHit_ = 0;
  float timeInState_ = 0;
};

}  // namespace tussle
