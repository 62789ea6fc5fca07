#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/core/Math.h"
#include "engine/scene/Ref.h"

// A blow timed by the seconds since it began, as the big fighters strike: within its windows the striking limbs take
// their drive and are pulled at the target, the feet are pressed down throughout, and the limb's trigger is open. Each
// blow is a row of values; the unit says which limbs strike and where they aim at every step.
namespace tussle {

class Collider;
class Component;
class JointStrengthControl;
class Object;
class RigidBody;
struct DriveProfile;

/// Seconds into a move; both ends lie outside it.
struct StrikeWindow {
  float from = 0;
  float to = 0;

  constexpr bool holds(float t) const { return t > from && t < to; }
};

/// A push of each striking limb towards the target, or along a fixed direction of the world.
struct Pull {
  StrikeWindow window;
  float force = 0;
  std::optional<Vec3> along;
};

struct TimedStrike {
  /// The limbs' drive profile is on within it, and their groups' normal rows outside it.
  std::optional<StrikeWindow> stiffens;
  /// The other way about, for limbs that are soft at rest: the profile holds them on the clip outside it, and within it
  /// they go slack for the pull to drive.
  std::optional<StrikeWindow> softens;
  std::array<Pull, 2> pulls{};
  /// Newtons down on each foot from start to end.
  float feetDown = 0;
  /// The limbs' triggers are open within it.
  std::optional<StrikeWindow> opens;
  /// Seconds after which it is over.
  float duration = 0;
};

/// One limb that strikes. Any field may be empty.
struct StrikingLimb {
  Ref<RigidBody> body;
  /// Where the pull is aimed from; with `pushesAtPoint` it also acts there, else at the body's centre.
  Ref<Object> pullPoint;
  bool pushesAtPoint = true;
  /// Where the pull acts, if not where `pushesAtPoint` says.
  Ref<Object> pushPoint;
  const DriveProfile* drive = nullptr;
  Ref<Collider> trigger;
};

/// A unit's blows, one at a time. It holds what every blow of the unit acts on.
class Striker {
public:
  static constexpr std::size_t kMostLimbs = 2;

  Ref<JointStrengthControl> strength;
  std::array<Ref<RigidBody>, 2> feet;

  /// Ends the blow in hand and begins this one with up to two limbs, the first pulled first. Its triggers are shut
  /// at the end of their window even when no further step comes; `owner` keeps that time.
  void begin(const TimedStrike& strike, std::span<const StrikingLimb> limbs, Component& owner);
  /// One physics step of the blow, aimed at `target`; without one only the pulls along a fixed direction act. Answers
  /// false, and does nothing, once it is over or when none has begun.
  bool step(const std::optional<Vec3>& target);
  /// Ends it early: the limbs' normal drives back, their triggers shut.
  void end();

  bool isStriking() const { return strike_ != nullptr; }
  /// Seconds since the blow in hand began.
  float elapsed() const { return elapsed_; }

private:
  void setTriggers(bool open) const;
  void setDrives(bool stiff) const;

  const TimedStrike* strike_ = nullptr;
  std::array<StrikingLimb, kMostLimbs> limbs_{};
  std::size_t limbCount_ = 0;
  float elapsed_ = 0;
  /// Tells a late shutting of the triggers which blow it belongs to.
  int blow_ = 0;
};

}  // namespace tussle
