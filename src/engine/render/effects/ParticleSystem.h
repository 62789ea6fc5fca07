#pragma once

#include <optional>
#include <vector>

#include "engine/render/effects/Effect.h"

namespace tussle {

/// Each particle draws its own value between these.
struct Spread {
  float least = 0;
  float most = least;
};

/// One kind of particle. Lengths and speeds are multiplied by the object's x scale.
struct ParticleLayer {
  SpriteShape shape = SpriteShape::Puff;
  /// How many leave at once on `play`, and how many in each second after it.
  int burst = 0;
  float rate = 0;
  Spread life{1};
  Spread speed{0};
  /// They leave within this many degrees of the object's z; 180 is every way.
  float cone = 180;
  /// They start within this distance of the object.
  float radius = 0;
  Spread size{0.5f};
  /// The size at death, over that at birth.
  float growth = 1;
  /// Downward, in m/s²; what is hot has a negative one.
  float gravity = 0;
  /// The share of its speed that it loses, in each second, to air that moves with the wind.
  float drag = 0;
  /// At birth, in the middle of its life and at death.
  Ink young;
  Ink grown = young;
  Ink old = {grown.color.withAlpha(0), grown.shine};
  /// When positive it is drawn as a streak, as long as this many seconds of its flight.
  float stretch = 0;
  /// At most, in degrees a second.
  float spin = 0;
};

/// Ready-made ones are in ParticlePresets.h.
using ParticleEffect = std::vector<ParticleLayer>;

/// Throws particles from its object. They fly on in world space, on scaled time, and vanish when the object is switched
/// off; to let them outlive their owner, hang the object elsewhere and `stop` it.
class ParticleSystem final : public Effect {
public:
  enum class Start { WhenEnabled, WhenPlayed };

  explicit ParticleSystem(ParticleEffect effect, Start start = Start::WhenEnabled);

  /// Multiplies every colour.
  Color tint;

  /// Throws the bursts and starts the steady flow. Does nothing while that flow is on.
  void play();
  /// Ends the flow; the particles that are out finish.
  void stop();
  bool isPlaying() const { return flowing_ || burstIsDue_; }
  /// Replaces the effect, and with it the particles that are out.
  void setEffect(ParticleEffect effect);
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void draw(EffectBatch& batch) const override;

private:
  /// Its flight follows from its birth, so nothing is stepped and a battle that is not drawn pays almost nothing.
  struct Particle {
    Vec3 origin;
    Vec3 velocity;
    float birth;
    float life;
    float size;
    float turn;
    float spin;
    int layer;
  };

  void onEnable() override;
  void lateUpdate() override;
  void emit(int layer, const Pose& from, float birth);

  ParticleEffect layers_;
  Start start_;
  bool flowing_ = false;
  bool burstIsDue_ = false;
  /// The part of a particle that each layer has yet to throw.
  std::vector<float> owed_;
  std::optional<Pose> lastPose_;
  std::vector<Particle> particles_;
};

}  // namespace tussle
