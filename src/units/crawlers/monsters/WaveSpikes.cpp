/*
 * Turns the first touch of the ground after an arming into a travelling wave of spikes. activate()
 * arms the creator, onTriggerEnter() disarms it and calls sendWave(), which fixes the place and
 * delay of each spike at once and leaves the raising to timers. WaveSpike::raise() then looks for
 * the ground and builds the spike under the owner. From there the spike runs by itself: start()
 * sets its timers, and fixedUpdate() works out the blade's height from shownAt_ and hiddenAt_.
 */
#include "units/crawlers/monsters/WaveSpikes.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/damage/DamageTaker.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/props/AnimalPropsOverride.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {
namespace {

constexpr float kVolume = 1;
constexpr float kBlend = 0.8f;

// The wave, in metres at scale 1 and seconds: a row every 1.5 m and 0.05 s, so about 30 m/s.
constexpr float kFirstRowFrom = 1;
// With a depth of 1 m this leaves 0.5 m bare between rows: the first covers 1 to 2 m, the second
// 2.5 to 3.5 m.
constexpr float kRowSpacing = 1.5f;
constexpr float kRowDepth = 1;
/// The last row reaches further.
constexpr float kWaveEnd = 16;
constexpr float kRowDelay = 0.05f;
/// Right, centre and left, from the line towards the enemy.
constexpr RandomRange kLaneOffsets[WaveSpikesCreator::kLanes]{{0.5f, 1.5f}, {-0.5f, 0.5f}, {-1.5f, -0.5f}};
constexpr int kCentreLane = 1;
constexpr RandomRange kSizeVariation{0.8f, 1.2f};

// One spike.
constexpr float kRayRise = 100;
constexpr float kRayLength = 1000;
constexpr float kLeanDegrees = 25;
/// Seconds to burst out, and to sink back.
constexpr float kRiseTime = 0.12f;
constexpr float kSinkTime = 0.6f;
constexpr RandomRange kShownFor{1.5f, 2};
constexpr float kLifetime = 3;
/// Metres of the spike, at size 1, that lie below the ground before it rises.
constexpr float kBuried = 2.1f;
// Bite and pause both last the spike's whole 3 s, while hide() takes the piercer away after 2 s at
// the latest, so neither runs out first.
constexpr ClawHookSettings kImpaling{.maximumBiteForce = 12000,
                                     .pierceTime = {kLifetime, kLifetime},
                                     .minTimeBetweenPiercing = kLifetime,
                                     .ignoreTriggerExit = true};

float ownerScale(const IAnimal& owner) {
  return owner.propsOverrideScript ? owner.propsOverrideScript->getScale() : owner.object().scale().x;
}

/// A trigger of the spike on the layer that meets hit zones.
Object& addStriker(Object& blade, std::string name, Collider& (*shape)(Object&)) {
  // The layer and the trigger flag are set here for all strikers; `shape` adds the collider and
  // decides its form and size.
  Object& part = blade.addChild(std::move(name));
  part.setLayer(Layer::Striker);
  shape(part).setTrigger(true);
  return part;
}

}  // namespace

WaveSpikesCreator::WaveSpikesCreator(IAnimal& owner, Object& palmL, Object& palmR)
    : owner_(owner), palmL_(palmL), palmR_(palmR) {}

void WaveSpikesCreator::activate(Object& enemy) {
  enemy_ = enemy;
  enemyPosition_ = enemy.position();
  active_ = true;
  after(seconds(kArmedFor), [this] { active_ = false; });
}

void WaveSpikesCreator::onTriggerEnter(Collider& other) {
  if (!active_ || other.object().layer() != Layer::Ground) return;
  // Disarmed before the wave goes out, so that a fist touching several ground colliders starts one
  // wave and not several.
  active_ = false;
  sendWave();
}

void WaveSpikesCreator::sendWave() {
  Util::playOneOf(punchDownSound_, position(), kVolume, kBlend, "WaveSpikesCreatorPunchDownSound", 0.1f);
  Util::playOneOf(spikesSound_, position(), kVolume, kBlend, "WaveSpikesCreatorSpikesSound", 0.3f);
  if (!owner_ || !palmL_ || !palmR_) return;
  const Vec3 origin = (palmL_->position() + palmR_->position()) * 0.5f;
  if (enemy_) enemyPosition_ = enemy_->position();
  // Level, whatever the height of the enemy.
  Vec3 toward = horizontal(enemyPosition_ - origin);
  // With the fists right above the enemy the level direction has almost no length and could not be
  // normalized, so the wave runs the way the owner faces.
  if (length(toward) < 1e-4f) toward = horizontal(owner_->forwardDirection());
  const Quat heading = lookRotation(normalized(toward));
  const Vec3 ahead = heading * kForward;
  const Vec3 aside = heading * kRight;
  const float scale = ownerScale(*owner_);
  const float multiplier = owner_->propsOverrideScript ? owner_->propsOverrideScript->getDamageMultiplier() : 1;
  for (int row = 0; row < kRows; ++row) {
    // Row 2, for example, starts at 1 + 1.5 * 2 = 4 m, covers 4 to 5 m and rises 0.1 to 0.15 s
    // after the touch. Row 9 starts at 14.5 m and stretches to 16 m.
    const float from = kFirstRowFrom + kRowSpacing * static_cast<float>(row);
    const RandomRange distance{from, row == kRows - 1 ? kWaveEnd : from + kRowDepth};
    const RandomRange delay{kRowDelay * static_cast<float>(row), kRowDelay * static_cast<float>(row + 1)};
    for (int lane = 0; lane < kLanes; ++lane) {
      // The centre spike of the first row draws no delay, so that something answers the punch at
      // once.
      const float wait = row == 0 && lane == kCentreLane ? 0 : delay.draw();
      // Fixed now and captured by value: palms or enemy that move during the next half second do
      // not bend the wave. The height is still that of the fists, and raise() looks for the ground
      // below.
      const Vec3 place = origin + ahead * (scale * distance.draw()) + aside * (scale * kLaneOffsets[lane].draw());
      after(seconds(wait), [this, place, scale, multiplier] {
        // The owner may be gone by the time a delayed spike is due, and the spike needs it as
        // parent and as the one who hurts.
        if (!owner_) return;
        WaveSpike::raise(place, scale * kSizeVariation.draw(), *owner_, multiplier, owner_->object());
      });
    }
  }
}

void WaveSpike::raise(const Vec3& position, float size, IAnimal& owner, float damageMultiplier, Object& parent) {
  // Starts 100 m above the place and so reaches 900 m below it. Starting high also finds ground
  // that rises above the fists' height.
  const auto ground = raycast({position + kUp * kRayRise, kDown}, kRayLength, kFixedLayers);
  if (!ground) return;
  Random& random = gameRandom();
  const Vec3 lean{random.range(-kLeanDegrees, kLeanDegrees), 0, random.range(-kLeanDegrees, kLeanDegrees)};
  const Prefab prefab{"WaveSpike", [&](Object& root) {
                        auto& spike = root.add<WaveSpike>();
                        // Divided by size because the root's scale multiplies it again: ground 3 m
                        // below `position` at size 1.5 is stored as 2 below. Size must therefore
                        // not be 0.
                        const Vec3 groundPoint = (ground->point - position) / size;
                        // The container carries the lean and the blade slides inside it, so the
                        // blade rises along its own leaning axis and not straight up.
                        Object& container = root.addChild("spikeCont", {groundPoint, fromEuler(lean)});
                        Object& blade = container.addChild("blade", {kDown * kBuried});
                        // Kinematic, since fixedUpdate() places the blade itself and no force may
                        // push it off its path.
                        blade.add<RigidBody>(1).setKinematic(true);
                        addModel(blade, "weapons/waveSpike");
                        auto& hook = addStriker(blade, "piercer", [](Object& at) -> Collider& {
                                       return at.add<CapsuleCollider>(Vec3{0, 0.3f, 0}, Vec3{0, 1.6f, 0}, 0.18f);
                                     }).add<ClawHook>(kImpaling);
                        hook.animalScript = owner;
                        hook.keptTeam = owner.getTeam();
                        hook.piercerRigidBody = blade.get<RigidBody>();
                        hook.damagePerSecond = kImpaleDamagePerSecond * damageMultiplier;
                        // It impales once it stands: a spike still bursting out would wrench what it caught apart.
                        hook.object().setActive(false);
                        // Both stabbing triggers work while the blade is still rising. The higher
                        // one ends at 1.8 + 0.2 = 2 along the blade, just under kBuried, so at
                        // first they lie wholly below the ground point.
                        const auto stab = [&](Object& part) {
                          auto& inflicter = part.add<DamageInflicterConstant>();
                          inflicter.damage = kStabDamage * damageMultiplier;
                          inflicter.setOwner(owner);
                        };
                        stab(addStriker(blade, "inflicter1", [](Object& at) -> Collider& {
                          return at.add<SphereCollider>(0.2f, Vec3{0, 1.8f, 0});
                        }));
                        stab(addStriker(blade, "inflicter2", [](Object& at) -> Collider& {
                          return at.add<CapsuleCollider>(Vec3{0, 0, 0}, Vec3{0, 0.8f, 0}, 0.22f);
                        }));
                        // Hung on the root and not on the blade, so the debris stays at the ground
                        // while the blade moves.
                        addModel(root, "weapons/waveSpikeDebris", {groundPoint}).name = "debris";
                        spike.blade_ = blade;
                        spike.depth_ = kBuried;
                      }};
  prefab.instantiate({position, Quat{}}, size, &parent);
}

void WaveSpike::start() {
  shownAt_ = now();
  // Hidden after 2 s at the latest and sunk 0.6 s later, the spike is out of sight by 2.6 s,
  // before the 3 s at which it is destroyed.
  after(seconds(kShownFor.draw()), [this] { hide(); });
  after(seconds(kLifetime), [this] { destroy(object()); });
}

void WaveSpike::hide() {
  hiddenAt_ = now();
  if (!blade_) return;
  // The piercer goes before the blade starts down, so the sinking blade has no hook left to pull
  // with. The stabbing triggers stay until the spike is destroyed.
  if (Object* piercer = blade_->findChild("piercer")) destroy(*piercer);
}

/// Bursts out of the ground, and sinks back once hidden.
void WaveSpike::fixedUpdate() {
  if (!blade_) return;
  const float risen = std::clamp((now() - shownAt_) / kRiseTime, 0.f, 1.f);
  // A negative hiddenAt_ means that hide() has not run yet.
  const float sunk = hiddenAt_ < 0 ? 0 : std::clamp((now() - hiddenAt_) / kSinkTime, 0.f, 1.f);
  // The rise starts fast and eases out, the sinking is even. Halfway up, at 0.06 s, risen is 0.5
  // and out is 0.75, which leaves the blade 2.1 * 0.25 = 0.525 below its full height.
  const float out = (1 - (1 - risen) * (1 - risen)) * (1 - sunk);
  blade_->setLocalPosition(kDown * (depth_ * (1 - out)));
  // Once hidden, the piercer must not be switched on again, even if the blade had fully risen.
  if (risen < 1 || hiddenAt_ >= 0) return;
  if (Object* piercer = blade_->findChild("piercer"); piercer && !piercer->isActive()) piercer->setActive(true);
}

}  // namespace tussle
