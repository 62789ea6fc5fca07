#pragma once

#include <string_view>

#include "engine/render/effects/Effect.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/core/Timing.h"
#include "weapons/common/CappedLoop.h"
#include "weapons/common/SamplingVolume.h"
#include "weapons/mounted/MountedPart.h"

namespace tussle {

class CapsuleCollider;

/// The glow of one colour of plasma weapon.
struct PlasmaGlow {
  std::string_view colour;
  Color glow;
};

/// Every colour, in the order of their templates' keys.
inline constexpr PlasmaGlow kPlasmaGlows[]{{"Blue", Color::hex(0x2f6bff)},
                                           {"Red", Color::hex(0xff1e2e)},
                                           {"Yellow", Color::hex(0xffd21e)},
                                           {"Purple", Color::hex(0x7a34ff)},
                                           {"Green", Color::hex(0x48ff5a)}};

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

/// The beam of a plasma weapon: the ray, what burns in it and its hum, of which a scene hears at most three at once.
/// It fires in bursts of 1.5 to 2 s and rests for `rest` after each; a burst whose enemy is lost is cut short.
///
/// Resting, then ready; firing: the beam reaches from its muzzle to what it meets, until the burst is spent.
class PlasmaEmitter {
public:
  /// Its ray leaves `muzzle` along z. Its hum is on `root`.
  void build(Object& root, Object& muzzle, const Color& glow, IAttachedWeapon& weapon, const RandomRange& rest);

  /// At each activation of a part: the hums are counted afresh, and it is ready after `firstBurst`.
  void activate(const RandomRange& firstBurst);
  bool isReady() const { return !firing_ && nextBurst_.isOver(); }
  bool isFiring() const { return firing_; }
  void startBurst();
  /// Each physics step while it fires; `scale` is that of its part.
  void burn(bool hasEnemy, float scale);
  void stop();

private:
  RandomRange rest_;
  bool firing_ = false;
  float timeToShootFor_ = 0;
  Cooldown nextBurst_;
  Ref<Object> beamStart_;
  Ref<Object> beamEnd_;
  Ref<BeamRay> ray_;
  Ref<PlasmaBeamEffect> effect_;
  CappedLoop sound_{"PlasmaBeam"};
};

/// A beam turret that turns to its own nearest enemy within a cone about its rest direction, and burns it in bursts.
/// All that differs between two colours is its model and its glow. It starts a burst once it is ready, near its enemy
/// and pointing at it.
class PlasmaBeam final : public MountedPart {
public:
  static void build(Object& root, std::string_view model, const Color& glow);

private:
  void activateExtra() override;
  void process() override;
  void deactivateExtra() override;

  Vec3 targetPoint() const;
  void startBurst();

  Ref<Object> beam_;
  PlasmaEmitter emitter_;
};

}  // namespace tussle
