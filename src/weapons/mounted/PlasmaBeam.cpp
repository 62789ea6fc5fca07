/*
 * Turns a mounted turret towards the enemy that its own searcher reports and fires a beam in
 * bursts. PlasmaBeam decides when to fire; PlasmaEmitter keeps the burst and rest timers and
 * switches the ray, the burning volume and the hum together. The beam's end is shared: burn moves
 * it to what the raycast meets, the ray is drawn to it and the volume stretches to it. burn has to
 * run at each step of a burst, since nothing else counts the burst down.
 */
#include "weapons/mounted/PlasmaBeam.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/EffectBatch.h"
#include "shell/Util.h"
#include "shell/audio/Faders.h"
#include "units/framework/body/BodyTuning.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/common/Shooter.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/mounted/Swivel.h"

namespace tussle {
namespace {

constexpr float kDamagePerSecond = 1200;
constexpr float kPush = 400;
/// Metres a second along the beam beyond which a body is pushed no more.
constexpr float kFastestPushed = 30;
// More than twice kRange, so a burst that began within 45 m can still reach an enemy that backs
// away. burn multiplies it by the part's scale, while kRange stays as it is.
constexpr float kReach = 100;
constexpr float kRange = 45;
/// Radians from its rest direction that it turns at most, and radians a second that it turns.
constexpr Swivel kSwivel{.widest = 2, .rate = 3};
/// Degrees between the beam and the target within which a burst starts.
constexpr float kOpenFireAngle = 20;
constexpr RandomRange kBurst{1.5f, 2};
constexpr RandomRange kRest{1.5f, 2};
constexpr RandomRange kFirstBurst{0, 0.5f};
/// Seconds of a burst that are left at most once its enemy is lost.
constexpr float kAfterLoss = 0.7f;
/// Enemies lighter than this are aimed at their middle.
constexpr float kSmallEnemy = 60;
constexpr float kTriggerRadius = 0.3f;
}  // namespace

void BeamRay::draw(EffectBatch& batch) const {
  const auto stroke = [&](const Ink& ink, float width) {
    const RibbonPoint points[]{{position(), width, ink}, {end->position(), width, ink}};
    batch.ribbon(SpriteShape::Band, points);
  };
  stroke({colour.withAlpha(0.7f), 0.6f}, 0.34f);
  stroke({Color::hex(0xffffff).withAlpha(0.95f), 0.8f}, 0.1f);
}

void PlasmaBeamEffect::shape() {
  // It sits halfway along the beam, and reaches to both ends.
  const Object& start = *object().parent();
  // An end behind the muzzle counts as a reach of 0, which keeps the capsule's height from going
  // negative.
  const float reach = std::max(start.toLocalPoint(beamEnd->position()).z, 0.f);
  object().setLocalPosition(kForward * (reach / 2));
  lengthTrigger->setHeight(reach / start.scale().x + 2 * kTriggerRadius);
}

void PlasmaBeamEffect::push(RigidBody& body) {
  // At scale 2 the push is 400 * 4 = 1600.
  const float scale = object().scale().x;
  pushUpTo(body, object().forward() * (force * scale * scale), kFastestPushed);
}

// Without a host nothing is hurt, and the host's whole team is spared. Damage is a rate times the
// step: a multiplier of 1 and a step of 0.02 s give 24.
void PlasmaBeamEffect::hurt(IAnimal& unit) {
  const IAnimal* host = weapon ? weapon->animalScript.get() : nullptr;
  if (!host || unit.getTeam() == host->getTeam() || !unit.damageProcessorScript) return;
  const float damage = weapon->getDamageMultiplier() * kDamagePerSecond * deltaTime();
  unit.damageProcessorScript->processDamage(damage, randomHitterCode(), weapon->animalScript);
}

void PlasmaEmitter::build(Object& root, Object& muzzle, const Color& glow, IAttachedWeapon& weapon,
                          const RandomRange& rest) {
  rest_ = rest;
  beamStart_ = muzzle;
  beamEnd_ = muzzle.addChild("BeamEnd", {kForward * kReach});
  ray_ = muzzle.add<BeamRay>();
  ray_->colour = glow;
  ray_->end = beamEnd_;
  ray_->setEnabled(false);

  Object& volume = muzzle.addChild("Burn");
  volume.setLayer(Layer::Striker);
  auto& effect = volume.add<PlasmaBeamEffect>();
  effect.force = kPush;
  effect.beamEnd = beamEnd_;
  effect.weapon = weapon;
  // The length of 1 holds until shape fits it to the beam.
  effect.lengthTrigger = volume.add<CapsuleCollider>(kTriggerRadius, 1, kForward);
  effect.lengthTrigger->setTrigger(true);
  effect.triggers = {effect.lengthTrigger};
  effect.setEnabled(false);
  effect_ = effect;
  sound_.attach(addLoopedSound(root, "beam_loop", 0.6f, 0.3f));
}

void PlasmaEmitter::activate(const RandomRange& firstBurst) {
  sound_.countAfresh();
  nextBurst_.start(firstBurst.draw());
}

void PlasmaEmitter::startBurst() {
  // A call during a burst changes nothing, so the time left is not drawn again.
  if (std::exchange(firing_, true)) return;
  timeToShootFor_ = kBurst.draw();
  ray_->setEnabled(true);
  effect_->setEnabled(true);
  sound_.play();
  Util::playOneOf(sound("zap"), beamStart_->position(), 1, 0.8f, "PlasmaBeamStartSound", 0.1f);
}

void PlasmaEmitter::burn(bool hasEnemy, float scale) {
  sound_.play();
  const Ray line{beamStart_->position(), beamStart_->forward()};
  const float reach = kReach * scale;
  IAnimal* host = effect_->weapon ? effect_->weapon->animalScript.get() : nullptr;
  // The host's shooter casts the ray past the host itself; without a host a plain raycast does. On
  // a miss the beam ends at its full reach.
  const auto hit = host ? Shooter(*host).raycastPast(line, reach, kShotLayers) : raycast(line, reach, kShotLayers);
  beamEnd_->setPosition(hit ? hit->point : line.origin + line.direction * reach);
  timeToShootFor_ -= deltaTime();
  // Lowers the time left but never raises it: 1.6 s becomes 0.7, while 0.4 stays. An enemy found
  // again does not give the lost time back.
  if (!hasEnemy && timeToShootFor_ > kAfterLoss) timeToShootFor_ = kAfterLoss;
  if (timeToShootFor_ < 0) stop();
}

void PlasmaEmitter::stop() {
  // Outside a burst this does nothing, so a call at deactivation leaves a running rest alone.
  if (!std::exchange(firing_, false)) return;
  ray_->setEnabled(false);
  effect_->setEnabled(false);
  sound_.stop();
  nextBurst_.start(rest_.draw());
}

void PlasmaBeam::build(Object& root, std::string_view model, const Color& glow) {
  addJointedModel(root, model);
  auto& turret = root.add<PlasmaBeam>();
  turret.addOutline(root, {0.36f, 0.5f, 0.36f}, {0, 0.25f, 0});
  turret.beam_ = root.findDescendant("beam");
  turret.addSearcher(*turret.beam_);
  turret.addOutline(*turret.beam_, {0.3f, 0.3f, 0.6f}, {0, 0, 0.15f});
  turret.emitter_.build(root, *root.findDescendant("muzzle"), glow, turret, kRest);
}

void PlasmaBeam::activateExtra() {
  emitter_.activate(kFirstBurst);
}

Vec3 PlasmaBeam::targetPoint() const {
  return enemySearcherScript->getTargetPoint(kSmallEnemy).position();
}

void PlasmaBeam::process() {
  const bool hasEnemy = enemySearcherScript->closestEnemy && enemySearcherScript->closestDamagePoint;
  if (hasEnemy) kSwivel.turn(*beam_, object(), targetPoint());
  // A burst goes on without an enemy, in the direction that the beam last had.
  if (emitter_.isFiring()) {
    emitter_.burn(hasEnemy, scale1D());
  } else if (hasEnemy && emitter_.isReady()) {
    startBurst();
  }
}

void PlasmaBeam::startBurst() {
  const Vec3 target = targetPoint();
  // Range is measured to the closest damage point but the angle to the aim point, and the two may
  // differ. A refusal starts no rest, so process can ask again at its next call.
  if (distance(enemySearcherScript->getClosestDamagePointPosition(), beam_->position()) >= kRange) return;
  if (angleBetween(beam_->forward(), target - beam_->position()) >= kOpenFireAngle) return;
  emitter_.startBurst();
}

void PlasmaBeam::deactivateExtra() {
  emitter_.stop();
}

}  // namespace tussle
