#pragma once

#include <string_view>

#include "engine/render/effects/Effect.h"

// What weapons show. None of it changes a battle.
namespace tussle {

class ParticleSystem;
class PointLight;
struct RayHit;

/// A rigid model on a new child.
Object& addModel(Object& parent, std::string_view model, const Pose& local = {});
/// A model with moving pieces: each of its bones becomes an object of that name under `root`, which must be at scale 1.
void addJointedModel(Object& root, std::string_view model);

/// Dust from soil, or sparks from anything else, that fly back the way a shot came.
void splash(const RayHit& hit, const Vec3& shotDirection);

/// Flame, smoke and a blink of light along its object's z.
class GunFlash final : public Component {
public:
  void play();

private:
  void awake() override;

  Ref<ParticleSystem> flame_;
  Ref<PointLight> light_;
};

/// The glowing streak of a bullet, along its object's z.
class Tracer final : public Effect {
public:
  /// Metres; a negative one trails behind the object.
  float length = 0;
  /// When positive, it is gone this many seconds after `flash`.
  float fadeTime = 0;

  void flash() { flashedAt_ = now(); }
  void draw(EffectBatch& batch) const override;

private:
  float flashedAt_ = 0;
};

}  // namespace tussle
