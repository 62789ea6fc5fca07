/*
 * Shows blood as particles in the air and as decals on the ground. Streams and bursts measure the
 * drop to the ground, wait for the fall and then leave stains through the shared `stain`; a pool
 * is a single decal that spreads when its object is switched on. `shows` is the common gate for
 * the gore setting and bloodless units.
 */
#include "units/framework/effects/Blood.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/effects/ParticlePresets.h"
#include "engine/render/effects/Sprites.h"
#include "engine/scene/Scene.h"
#include "shell/Util.h"
#include "shell/settings/GameSettings.h"
#include "units/framework/core/Ground.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/damage/DamageTaker.h"

namespace tussle {
namespace {

/// Metres across, before a stain's own draw.
constexpr float kStainSize = 0.6f;
/// Stains let the ground show through, and so deepen where they overlap.
constexpr RandomRange kStainOpacity{0.55f, 0.9f};
constexpr float kStainLife = 7;
constexpr float kStainSpreadTime = 0.15f;

constexpr float kStreamStainPeriod = 0.1f;
constexpr RandomRange kStreamStainScale{0.75f, 1.5f};
// Longer than the longest fall, about 4.5 s from 50 m, because the drops' timers run on the stream
// itself. Its stains hang under the unit and do not go with it.
constexpr float kStreamAfterlife = 12;

constexpr RandomRange kBurstStainScale{1, 2};
constexpr RandomRange kBurstStainLife{kStainLife, kStainLife + 3};
constexpr RandomRange kBurstStainOffset{0.5f, 1};
constexpr float kBurstLife = 11;

constexpr float kPoolSpreadTime = 4;
constexpr float kPoolOpacity = 0.96f;

bool shows(BloodType type) {
  return type != BloodType::NONE && GameSettings::isGoreOn();
}

// Anything but insect blood comes out red, `NONE` too, so callers ask `shows` first.
Color colorOf(BloodType type) {
  return type == BloodType::INSECT_BLOOD ? particles::kInsectBlood : particles::kRedBlood;
}

/// On the ground blood is darker than in the air.
Ink stainInk(BloodType type, float opacity) {
  return {colorOf(type) * Color{0.85f, 0.85f, 0.85f, opacity}};
}

Quat anyYaw() {
  return fromYaw(effectsRandom().range(0, 360));
}

/// Drops fall as if gravity were half as strong, because they are thrown up first.
float fallTime(float height) {
  // A drop from 2.45 m takes sqrt(4.9 / 4.9) = 1 s.
  constexpr float kDropGravity = 4.9f;
  return std::sqrt(2 * height / kDropGravity);
}

Object& addEffectObject(std::string name, const Pose& pose, float scale, Object& parent) {
  Object& effect = parent.scene().createObject(std::move(name), pose);
  effect.setLocalScale(scale);
  effect.setParent(&parent);
  return effect;
}

// The decal and its object get the same life, so no empty object stays behind.
void stain(BloodType type, const Vec3& ground, float scale, float life, Object& parent) {
  Object& mark = addEffectObject("Blood", {ground + kUp * kBloodLift, anyYaw()}, scale, parent);
  Decal& decal = mark.add<Decal>(SpriteShape::Splat, stainInk(type, kStainOpacity.draw(effectsRandom())), kStainSize);
  decal.spreadTime = kStainSpreadTime;
  decal.lifetime = life;
  destroyAfter(mark, life);
}

}  // namespace

// The particle system is made at the first flow and reused later. An `animal` set beforehand is
// kept; otherwise it is looked up, and if there is none the stream runs without staining.
void BloodSplash::startBloodFlow(BloodType bloodType) {
  if (!shows(bloodType)) return;
  if (!particles_)
    particles_ = object().add<ParticleSystem>(particles::bloodStream(), ParticleSystem::Start::WhenPlayed);
  if (const IAnimal* carrier = animal ? nullptr : Util::getAnimalScript(object())) animal = carrier->object();
  bloodType_ = bloodType;
  isBloodFlowing_ = true;
  particles_->tint = colorOf(bloodType);
  particles_->play();
}

void BloodSplash::startBloodFlow(BloodType bloodType, float duration) {
  startBloodFlow(bloodType);
  after(seconds(duration), [this] { stopBloodFlow(); });
}

// Also fine when no flow ever started, as with gore off: `particles_` is then still empty.
void BloodSplash::stopBloodFlow() {
  isBloodFlowing_ = false;
  if (particles_) particles_->stop();
}

void BloodSplash::destroyBlood() {
  stopBloodFlow();
  destroyAfter(object(), kStreamAfterlife);
}

void BloodSplash::update() {
  if (!isBloodFlowing_ || !nextStain_.tryStart(kStreamStainPeriod)) return;
  const auto drop = dropToGround(position(), kBloodReach);
  if (!drop) return;
  // The spot is fixed now, so the drop lands below where the wound was, not where it has moved
  // since. The unit is checked at landing, as it may be gone by then.
  after(seconds(fallTime(*drop)), [this, ground = position() + kDown * *drop] {
    if (animal) stain(bloodType_, ground, kStreamStainScale.draw(effectsRandom()), kStainLife, *animal);
  });
}

BloodSplash& addBloodSplash(Object& wound) {
  return wound.addChild("BloodSplash", {.rotation = lookRotation(kUp)}).add<BloodSplash>();
}

void BloodSplashControl::start() {
  after(seconds(startTime), [this] { object().get<BloodSplash>().startBloodFlow(bloodType); });
  after(seconds(stopTime), [this] { object().get<BloodSplash>().destroyBlood(); });
}

// Stains hang under this object and go with it, so none outlasts 11 s, whatever life it drew.
void BloodExplosion::start() {
  destroyAfter(object(), kBurstLife);
  const auto drop = dropToGround(position(), kBloodReach);
  if (!drop) return;

  Random& random = effectsRandom();
  const float spacing = bloodSeparation * object().scale().x;
  // A grid of three by three whose centre is exact, since 0 times any draw is 0. At scale 1 the
  // others are shifted by 0.35 to 0.7 m along an axis. All use the height measured at the centre.
  for (const float z : {0.f, 1.f, -1.f}) {
    for (const float x : {0.f, 1.f, -1.f}) {
      const Vec3 offset{x * spacing * kBurstStainOffset.draw(random), -*drop,
                        z * spacing * kBurstStainOffset.draw(random)};
      after(seconds(fallTime(*drop) + random.range(0, timeVariance)), [this, &random, ground = position() + offset] {
        // Asked at landing, so gore switched off during the fall leaves no stain.
        if (!shows(bloodType)) return;
        const float scale = kBurstStainScale.draw(random);
        stain(bloodType, ground, scale, kBurstStainLife.draw(random), object());
      });
    }
  }
}

void BloodSingleExplosion::start() {
  bloodExlosion->bloodType = bloodType;
  if (shows(bloodType)) object().add<ParticleSystem>(particles::bloodBurst()).tint = colorOf(bloodType);
}

void BloodPool::onEnable() {
  object().setRotation(anyYaw());
  if (shows(bloodType_))
    object().add<Decal>(SpriteShape::Pool, stainInk(bloodType_, kPoolOpacity), size_).spreadTime = kPoolSpreadTime;
  // Only the component goes; the decal stays, and switching the object on again adds no second
  // one.
  destroy(this);
}

void openWound(const DamageTaker& zone, const Pose& place, float scale) {
  if (!shows(zone.getBloodType())) return;
  // Hung beside the zone, not on it, because zones can be destroyed at death while the wound still
  // bleeds. The zone's object must have a parent.
  Object& wound = addEffectObject("Wound", place, scale, *zone.object().parent());
  wound.add<BloodSplash>().animal = zone.getAnimalScript()->object();
  wound.add<BloodSplashControl>().bloodType = zone.getBloodType();
}

void burstBlood(BloodType bloodType, const Vec3& position, Object& parent, float scale) {
  if (!shows(bloodType)) return;
  Object& burst = addEffectObject("BloodBurst", {position}, scale, parent);
  auto& drops = burst.add<BloodSingleExplosion>();
  drops.bloodType = bloodType;
  drops.bloodExlosion = burst.add<BloodExplosion>();
}

Object& addBloodPool(Object& parent, BloodType bloodType, float size) {
  Object& pool = parent.addChild("BloodPool");
  // Switched off before the component is added, or `onEnable` would spread the pool at once.
  pool.setActive(false);
  pool.add<BloodPool>(bloodType, size);
  return pool;
}

void ImpactBloodSplash::onDisable() {
  if (bloodSplash) bloodSplash->stopBloodFlow();
}

void ImpactBloodSplash::onTriggerEnter(Collider& other) {
  const DamageTaker* zone = animalScript ? findEnemyZone(other, animalScript->getTeam()) : nullptr;
  // `tryStart` comes last, since it starts the gap: a touch that yields no blood must not use it
  // up.
  if (!zone || !bloodSplash || bloodSplash->isBloodFlowingNow() || !nextBlood_.tryStart(coolOffTime)) return;
  bloodSplash->startBloodFlow(zone->getBloodType(), coolOffTime);
}

}  // namespace tussle
