#pragma once

#include "engine/scene/Component.h"
#include "units/framework/core/Timing.h"

namespace tussle {

class IAnimal;
class IAnimalRigidBodyControl;
class RigidBody;

/// Kilograms that the unit's bodies weigh now, each by itself. A custom body counts its mass before its size is
/// applied, and a push that went by that count would throw a small one many times as hard as its weight allows. Nor
/// does it count what a hold lends a body to keep its lock stiff: a tiny body held by a heavy one would be pushed as
/// hard as its holder, and thrown once it tears loose. A unit that lists no bodies of a plan, as the target dummy, has
/// only its count.
float weighedMass(const IAnimalRigidBodyControl& unit);
/// The mass by which a shot pushes the unit that it strikes: its count, but never more than its bodies weigh now.
float struckMass(const IAnimal& unit);

/// The share of a unit's mass (kg) that one of its bodies still holds through its joints, at most all of it. A unit
/// that falls apart at death leaves a bone on its own, which a push reckoned for the whole unit would fling.
float heldShare(const RigidBody& body, float unitMass);

/// How hard a weapon pushes what it strikes: a light thing gets an acceleration, a heavy one a force.
struct KnockBack {
  /// Seconds for which a shot pushes.
  static constexpr float kDuration = 0.2f;

  /// Newtons.
  float maxForce = 0;
  /// Newtons per kilogram.
  float maxForceToMassRatio = 0;

  constexpr float getRecoilForce(float objectMass) const {
    return std::min(objectMass * maxForceToMassRatio, maxForce);
  }
};

/// A steady force on one body for a while. A new one replaces it, and it ends early when the body goes.
/// A force reckoned by the mass of the whole unit shrinks with the share of it that the body still holds.
class Shove {
public:
  /// `unitMass` (kg): the mass that the force was reckoned by, when that was more than the body's own.
  void start(RigidBody* body, const Vec3& force, float duration = KnockBack::kDuration, float unitMass = 0);
  /// Every physics step.
  void apply() const;
  bool isOver() const { return time_.isOver(); }

private:
  Ref<RigidBody> body_;
  Vec3 force_{0};
  float unitMass_ = 0;
  Cooldown time_;
};

/// A shove that outlives the projectile that gave it.
class Recoil final : public Component {
public:
  Recoil(RigidBody& recoilBody, const Vec3& recoilForce, float duration = KnockBack::kDuration, float unitMass = 0);

private:
  void fixedUpdate() override;

  Shove shove_;
};

}  // namespace tussle
