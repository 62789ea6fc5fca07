#pragma once

#include <string_view>

#include "engine/render/effects/Effect.h"
#include "units/framework/core/Timing.h"
#include "weapons/common/SamplingVolume.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

class AudioSourceWrapper;
class CapsuleCollider;

/// The glowing ray between a beam's two ends, along its object's z.
class BeamRay final : public Effect {
public:
  Color colour;
  Ref<Object> end;

  void draw(EffectBatch& batch) const override;
};

/// What lies in a plasma beam: bodies are pushed along it and enemies burnt.
class PlasmaBeamEffect final : public SamplingVolume {
public:
  /// Newtons at scale 1, which grow by the square of the scale.
  float force = 0;
  Ref<Object> beamEnd;
  Ref<CapsuleCollider> lengthTrigger;

private:
  void shape() override;
  void push(RigidBody& body) override;
  void hurt(IAnimal& unit) override;
};

/// A beam turret that turns to its own nearest enemy within a cone about its rest direction, and burns it in bursts of
/// 1.5 to 2 s. All that differs between two colours is its model and its glow.
///
/// Ready: it turns to the enemy and starts a burst once it is near, points at it and has rested. Firing: the beam
/// reaches to what it meets, until the burst is spent; an enemy that is lost cuts the burst short.
class PlasmaBeam final : public MountedPart {
public:
  static void build(Object& root, std::string_view model, const Color& glow);

private:
  enum class State { Ready, Firing };

  void activateExtra() override;
  void process() override;
  void deactivateExtra() override;

  Vec3 targetPoint() const;
  void rotateTowardsEnemy();
  void startBurst();
  void burn();
  void shootBeam();
  void stopBeam();
  void playBeamSound();
  void stopBeamSound();

  State state_ = State::Ready;
  float timeToShootFor_ = 0;
  Cooldown nextBurst_;
  bool isShooting_ = false;
  Ref<Object> beam_;
  Ref<Object> beamStart_;
  Ref<Object> beamEnd_;
  Ref<BeamRay> ray_;
  Ref<PlasmaBeamEffect> effect_;
  Ref<AudioSourceWrapper> sound_;
};

}  // namespace tussle
