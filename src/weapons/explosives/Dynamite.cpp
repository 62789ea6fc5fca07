/*
 * Builds a mounted charge that explodes on touch. `build` leaves its trigger off; `activate` names
 * the carrier as the owner of the blast and then switches the trigger on. The first contact that
 * counts starts a delay, which is zero unless a blast caused it, and at its end the explosion goes
 * off and the object is destroyed.
 */
#include "weapons/explosives/Dynamite.h"

#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "units/framework/core/IAnimal.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/explosives/MineExplosion.h"

namespace tussle {
namespace {

// The push grows with the mass of what it strikes up to about 235 kg (20,000 / 85), and stays at
// 20,000 N beyond that.
constexpr ExplosionSettings kBlast{.radius = 8,
                                   .maxDamage = 1000,
                                   .push = {.maxForce = 20'000, .maxForceToMassRatio = 85},
                                   .explosionSound = "explosion_big"};
/// Metres a second at which a blast reaches it.
constexpr float kChainSpeed = 50;
constexpr Vec3 kMiddle{0, 0.11f, 0};
constexpr Vec3 kFuseTip{0.04f, 0.27f, 0.38f};

ParticleEffect fuseSparks() {
  return {{.shape = SpriteShape::Disc,
           .rate = 40,
           .life = {0.15f, 0.35f},
           .speed = {0.6f, 1.8f},
           .size = {0.02f, 0.035f},
           .gravity = 4,
           .young = {Color::hex(0xffe08a), 0.5f},
           .stretch = 0.04f},
          {.shape = SpriteShape::Star,
           .rate = 20,
           .life = {0.07f},
           .size = {0.14f, 0.24f},
           .young = {Color::hex(0xffd060), 0.5f}}};
}

}  // namespace

void Dynamite::build(Object& root) {
  auto& dynamite = root.add<Dynamite>();
  addModel(root, "weapons/dynamite");
  dynamite.addOutline(root, {0.26f, 0.22f, 0.5f}, kMiddle);
  dynamite.addLivePart(root, "Fuse", {kFuseTip}).add<ParticleSystem>(fuseSparks());
  dynamite.mineExplosionScript_ = addFieryExplosion(root, kBlast, kMiddle);

  root.setLayer(Layer::Weapon);
  auto& feeler = root.add<SphereCollider>(0.3f, kMiddle);
  feeler.setTrigger(true);
  feeler.setEnabled(false);
}

void Dynamite::activate() {
  MountedPart::activate();
  // The owner must be set before the trigger comes on: `onTriggerEnter` asks it which colliders
  // belong to the carrier, and an empty one owns none, so the carrier's own body would set the
  // charge off.
  mineExplosionScript_->owner = *animalScript;
  object().get<SphereCollider>().setEnabled(true);
}

void Dynamite::onTriggerEnter(Collider& other) {
  if (other.layer() == Layer::Ground || mineExplosionScript_->owner.owns(other)) return;
  // More colliders may touch it before the delay has run out; only the first may schedule the
  // explosion.
  if (std::exchange(triggered_, true)) return;
  // A blast centred 10 m away sets it off after 0.2 s, so that charges in a row go off one after
  // another.
  const float delay = other.layer() == Layer::Area ? distance(other.position(), position()) / kChainSpeed : 0;
  after(seconds(delay), [this] {
    mineExplosionScript_->setOff();
    destroy(object());
  });
}

}  // namespace tussle
