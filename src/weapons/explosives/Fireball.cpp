#include "weapons/explosives/Fireball.h"

#include "engine/physics/Physics.h"
#include "engine/render/Lighting.h"
#include "engine/render/effects/ParticlePresets.h"
#include "engine/render/effects/Sprites.h"

namespace tussle {
namespace {

/// Of the blast's radius: the shove reaches much farther than the fire.
constexpr float kFireShare = 0.42f;
/// Any lower, and half of the fire would be under the ground.
constexpr float kLeastHeightShare = 0.14f;
constexpr Light kFlash{Color::hex(0xffb060), 7};
constexpr Ink kSoot{Color::hex(0x1c1612, 0.85f)};

/// A low wall of dust that races outward along the ground; one spoke of it, along z.
ParticleEffect dustSpoke(float reach) {
  constexpr Color kDust = Color::hex(0xc9b48c);
  return {{.shape = SpriteShape::Puff,
           .burst = 2,
           .life = {0.7f, 1.3f},
           .speed = {reach * 2.2f, reach * 3.4f},
           .cone = 12,
           .size = {reach * 0.08f, reach * 0.12f},
           .growth = 2.4f,
           .gravity = -1.5f,
           .drag = 4,
           .young = {kDust.withAlpha(0.75f)},
           .grown = {kDust.withAlpha(0.4f)},
           .spin = 30}};
}

}  // namespace

void Fireball::start() {
  const float reach = blastRadius_ * object().scale().x;
  Object& fire = object().addChild("Fire");
  fire.add<ParticleSystem>(particles::explosion(blastRadius_ * kFireShare));
  fire.add<PointLight>(kFlash, 2 * reach).fadeTime = 0.45f;

  const auto ground = raycast({position(), kDown}, reach * kFireShare, kFixedLayers);
  if (!ground) return;
  fire.setPosition(ground->point + kUp * std::max(ground->distance, reach * kLeastHeightShare));
  markGround(ground->distance);
}

void Fireball::markGround(float drop) {
  constexpr int kSpokes = 12;
  constexpr float kScorchLift = 0.05f;
  Object& mark = object().addChild("Scorch");
  mark.setPosition(position() + kDown * (drop - kScorchLift));
  Decal& scorch = mark.add<Decal>(SpriteShape::Scorch, kSoot, blastRadius_ * 2 * kFireShare);
  scorch.spreadTime = 0.1f;
  scorch.lifetime = life_;
  for (int spoke = 0; spoke < kSpokes; ++spoke) {
    mark.addChild("Dust", {kUp * 0.25f, fromYaw(360.f * spoke / kSpokes)}).add<ParticleSystem>(dustSpoke(blastRadius_));
  }
}

}  // namespace tussle
