/*
 * Throws particles from an object and draws them by a closed formula, so a particle is written
 * once, at birth, and not moved afterwards. `play` raises the flags, `lateUpdate` drops the dead
 * and throws what is due, `emit` rolls one particle's values, and `draw` works out place, size and
 * colour from its age. Particles know their layer by index, so `layers_`, `owed_` and `particles_`
 * must change together.
 */
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/effects/EffectBatch.h"

namespace tussle {
namespace {

/// Keeps the flight's formula away from dividing by zero.
constexpr float kLeastDrag = 0.05f;

float pick(const Spread& spread) {
  return effectsRandom().range(spread.least, spread.most);
}

// Drawing the cosine evenly, not the angle, spreads directions evenly over the cap. At 180 degrees
// it runs from -1 to 1, the whole sphere.
Vec3 directionInCone(float degrees) {
  const float along = effectsRandom().range(std::cos(degrees * kDegreesToRadians), 1);
  const float around = effectsRandom().range(0, 2 * kPi);
  const float aside = std::sqrt(std::max(1 - along * along, 0.f));
  return {aside * std::cos(around), aside * std::sin(around), along};
}

Ink inkAt(const ParticleLayer& layer, float progress) {
  const bool early = progress < 0.5f;
  const Ink& from = early ? layer.young : layer.grown;
  const Ink& to = early ? layer.grown : layer.old;
  const float t = early ? progress * 2 : progress * 2 - 1;
  return {blend(from.color, to.color, t), std::lerp(from.shine, to.shine, t)};
}

}  // namespace

ParticleSystem::ParticleSystem(ParticleEffect effect, Start start) : start_(start) {
  setEffect(std::move(effect));
}

void ParticleSystem::setEffect(ParticleEffect effect) {
  layers_ = std::move(effect);
  owed_.assign(layers_.size(), 0);
  particles_.clear();
}

void ParticleSystem::play() {
  // An effect of bursts alone never sets `flowing_`, so it can be played again at once.
  if (flowing_) return;
  wake();
  burstIsDue_ = true;
  flowing_ = std::ranges::any_of(layers_, [](const ParticleLayer& layer) { return layer.rate > 0; });
  // Otherwise the first particles would be strewn from where the previous flow ended.
  lastPose_.reset();
}

void ParticleSystem::stop() {
  flowing_ = false;
  burstIsDue_ = false;
}

void ParticleSystem::onEnable() {
  Effect::onEnable();
  particles_.clear();
  lastPose_.reset();
  if (start_ == Start::WhenEnabled) {
    // A flow that was on when the object was switched off would make `play` return early.
    stop();
    play();
  }
}

void ParticleSystem::lateUpdate() {
  std::erase_if(particles_, [](const Particle& particle) { return now() - particle.birth >= particle.life; });
  if (!isPlaying()) {
    // Until it plays again.
    if (particles_.empty()) rest();
    return;
  }

  const Pose pose = object().drawPose();
  for (int layer = 0; layer < std::ssize(layers_); ++layer) {
    for (int i = 0; burstIsDue_ && i < layers_[layer].burst; ++i) emit(layer, pose, now());
    owed_[layer] += layers_[layer].rate * deltaTime();
    const int due = static_cast<int>(owed_[layer]);
    // The fraction is carried over: 1.5 owed throws one now and leaves 0.5 for the next frame.
    owed_[layer] -= due;
    // Spread over the frame's time and way, so that a fast rocket leaves a line of smoke and not a row of clumps.
    for (int i = 0; i < due; ++i) {
      // With four due this is 0, 0.25, 0.5 and 0.75; place and birth go back by the same share.
      const float back = static_cast<float>(i) / due;
      emit(layer, blend(pose, lastPose_.value_or(pose), back), now() - back * deltaTime());
    }
  }
  burstIsDue_ = false;
  lastPose_ = pose;
}

void ParticleSystem::emit(int layer, const Pose& from, float birth) {
  const ParticleLayer& kind = layers_[layer];
  const float scale = object().scale().x;
  particles_.push_back({.origin = from.position + effectsRandom().insideUnitSphere() * kind.radius * scale,
                        .velocity = from.rotation * directionInCone(kind.cone) * pick(kind.speed) * scale,
                        .birth = birth,
                        .life = pick(kind.life),
                        .size = pick(kind.size) * scale,
                        .turn = pick({-180, 180}),
                        .spin = pick({-kind.spin, kind.spin}),
                        .layer = layer});
}

void ParticleSystem::draw(EffectBatch& batch) const {
  for (const Particle& particle : particles_) {
    const ParticleLayer& kind = layers_[particle.layer];
    const float age = std::max(now() - particle.birth, 0.f);
    const float progress = clamp01(age / particle.life);

    const float drag = std::max(kind.drag, kLeastDrag);
    // The velocity at which drag balances gravity: gravity 10 with drag 2 settles at 5 m/s down,
    // on top of the wind.
    const Vec3 terminal = batch.wind() + kDown * (kind.gravity / drag);
    const float kept = std::exp(-drag * age);
    // The difference from the terminal velocity decays by `kept`, and this is its integral over
    // the age. At age 0 it gives the origin.
    const Vec3 place = particle.origin + terminal * age + (particle.velocity - terminal) * ((1 - kept) / drag);

    // Growth is quick at first: halfway through life three quarters of it is done, so a growth of
    // 3 gives 2.5 times the size.
    const float size = particle.size * std::lerp(1.f, kind.growth, progress * (2 - progress));
    Ink ink = inkAt(kind, progress);
    ink.color = ink.color * tint;
    if (kind.stretch > 0) {
      const Vec3 velocity = terminal + (particle.velocity - terminal) * kept;
      batch.streak(kind.shape, ink, place, velocity * kind.stretch, size);
    } else {
      // A puff is shaded from above, so it may only lean.
      const float turn = kind.shape == SpriteShape::Puff ? particle.turn / 5 : particle.turn;
      batch.billboard(kind.shape, ink, place, size, turn + particle.spin * age);
    }
  }
}

}  // namespace tussle
