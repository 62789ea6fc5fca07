#include "weapons/mounted/FlameThrower.h"

#include "engine/core/Math.h"
#include "engine/render/effects/ParticlePresets.h"
#include "units/framework/core/RandomRange.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/common/Breath.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/mounted/Swivel.h"

namespace tussle {
namespace {

constexpr std::string_view kModel = "weapons/flameThrower";
/// For each victim and burst, before the damage multiplier.
constexpr float kDamage = 120;
/// The force grows by the square of the scale.
constexpr KnockBack kPush{.maxForce = 6000, .maxForceToMassRatio = 12};
/// Seconds.
constexpr float kBlowTime = 1.6f;
constexpr RandomRange kFirstBlow{0, 1};
constexpr RandomRange kBetweenBlows{4, 5};
/// Metres from the nozzle to the target within which it blows, at scale 1.
constexpr float kReach = 9;
/// Degrees between the nozzle and the target within which it blows.
constexpr float kOpenFireAngle = 30;
constexpr Swivel kSwivel{.widest = 1.5f, .rate = 3};
/// Enemies lighter than this are aimed at their middle.
constexpr float kSmallEnemy = 60;

}  // namespace

void FlameThrower::build(Object& root) {
  addJointedModel(root, kModel);
  auto& thrower = root.add<FlameThrower>();
  thrower.addOutline(root, {0.5f, 0.5f, 0.4f}, {0, 0.25f, 0});
  thrower.nozzle_ = root.findDescendant("nozzle");
  thrower.addSearcher(*thrower.nozzle_);
  thrower.addOutline(*thrower.nozzle_, {0.16f, 0.16f, 0.5f}, {0, 0, 0.2f});
  Breath& flames = Breath::addTo(*root.findDescendant("tip"), kFlameBreath, particles::flameJet(kFlameBreath.reach),
                                 sound("flamethrower_burst"));
  flames.damage = kDamage;  // The host's multiplier is applied when it is attached.
  flames.push = kPush;
  flames.setBlowTime(kBlowTime);
  thrower.flames_ = flames;
}

void FlameThrower::activateExtra() {
  flames_->ownerAnimal = animalScript;
  flames_->push.maxForce = kPush.maxForce * scale1D() * scale1D();
  nextBlow_.start(kFirstBlow.draw());
}

Vec3 FlameThrower::targetPoint() const {
  return enemySearcherScript->getTargetPoint(kSmallEnemy).position();
}

void FlameThrower::process() {
  if (!enemySearcherScript->closestEnemy || !enemySearcherScript->closestDamagePoint) return;
  const Vec3 target = targetPoint();
  kSwivel.turn(*nozzle_, object(), target);
  if (!nextBlow_.isOver() || !mayBlowAt(target)) return;
  nextBlow_.start(kBetweenBlows.draw());
  flames_->blow();
}

bool FlameThrower::mayBlowAt(const Vec3& target) const {
  const Vec3 toTarget = target - nozzle_->position();
  return length(toTarget) < kReach * scale1D() && angleBetween(nozzle_->forward(), toTarget) < kOpenFireAngle;
}

}  // namespace tussle
