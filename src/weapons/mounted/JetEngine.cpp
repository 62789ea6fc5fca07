#include "weapons/mounted/JetEngine.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/effects/ParticlePresets.h"
#include "engine/render/effects/ParticleSystem.h"
#include "shell/Util.h"
#include "shell/audio/Faders.h"
#include "units/framework/body/BodyTuning.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/common/WeaponLooks.h"

namespace tussle {
namespace {

/// Newtons at scale 1, which grow by the square of the scale.
constexpr CarriedFlight::Values kFlight{
    .maximumLift = 20000, .forwardForce = 1200, .sideForce = 400, .takeOffLift = 1, .landedWithin = 0.5f};
constexpr float kSideForce = 400;
constexpr float kThrust = 5000;
/// Metres a second along its thrust beyond which a jet pushes its host no further, or a light host would be flung
/// off the map.
constexpr float kFastestThrust = 10;
/// Metres a second of its host's main body beyond which a jet pushes it no further. A thruster on a limb swings the
/// host round it: the limb's own speed along the thrust stays low while the whole host whirls ever faster, until it
/// is flung (a half-size quadruped with one on a forefoot circled at 60 m/s and was thrown 1.9 km up).
constexpr float kFastestHost = 20;
/// Of its host's weight, the most that a thrust lifts, or a jet pointing down would carry its host into the sky.
constexpr float kMostLiftedShare = 0.9f;
/// Newtons per kilogram that the lift must carry.
constexpr float kWeight = 9.8f;

/// Degrees a second that the mount and the nozzle turn, by drive.
constexpr float kFlightTurnRate = 180;
constexpr float kChargeTurnRate = 360;
/// Degrees from straight up beyond which a flying jet's nozzle points down enough to start, and to go on.
constexpr float kFlightStartAngle = 140;
constexpr float kFlightStopAngle = 135;
/// Degrees from the host's skin within which a charging jet's nozzle blasts clear of it, to start and to go on.
constexpr float kChargeStartAngle = 140;
constexpr float kChargeStopAngle = 145;

/// What its blast does.
constexpr float kBlastForce = 600;
constexpr float kBlastDamage = 150;
constexpr float kBlastLength = 2.5f;
constexpr float kBlastRadius = 0.35f;
/// Metres a second along the blast beyond which a body is pushed no more.
constexpr float kFastestPushed = 30;
/// `from` a step of at most `most` towards `to`, in degrees, the short way round.
float turnTowards(float from, float to, float most) {
  const float apart = std::remainder(to - from, 360.f);
  return from + std::clamp(apart, -most, most);
}

}  // namespace

void JetBlast::push(RigidBody& body) {
  const float scale = object().scale().x;
  pushUpTo(body, object().forward() * (force * scale * scale), kFastestPushed);
}

void JetBlast::hurt(IAnimal& unit) {
  const IAnimal* host = weapon ? weapon->animalScript.get() : nullptr;
  if (!host || unit.getTeam() == host->getTeam() || !unit.damageProcessorScript) return;
  const float dealt = damage * weapon->getDamageMultiplier() * deltaTime();
  unit.damageProcessorScript->processDamage(dealt, randomHitterCode(), weapon->animalScript);
}

void JetEngine::build(Object& root, std::string_view model, Drive drive) {
  addJointedModel(root, model);
  auto& jet = root.add<JetEngine>(drive);
  jet.mount_ = root.findDescendant("mount");
  jet.engine_ = root.findDescendant("engine");
  jet.addOutline(root, {0.5f, 0.6f, 0.5f}, {0, 0.3f, 0});

  Object& exhaust = *root.findDescendant("exhaust");
  jet.stream_ = exhaust.add<ParticleSystem>(particles::flameJet(kBlastLength), ParticleSystem::Start::WhenPlayed);
  Object& volume = exhaust.addChild("Blast", {kForward * (kBlastLength / 2)});
  volume.setLayer(Layer::Striker);
  auto& blast = volume.add<JetBlast>();
  blast.force = kBlastForce;
  blast.damage = kBlastDamage;
  blast.weapon = jet;
  auto& trigger = volume.add<CapsuleCollider>(kBlastRadius, kBlastLength, kForward);
  trigger.setTrigger(true);
  trigger.setEnabled(false);
  blast.triggers = {trigger};
  blast.setEnabled(false);
  jet.blast_ = blast;
  jet.sound_.attach(addLoopedSound(exhaust, "jet_loop", 0.7f, 0.3f));
}

void JetEngine::earlyInit() {
  MountedPart::earlyInit();
  flight_.start(kFlight, scale1D());
  flight_.land();  // It stands on the ground until its jet lifts it.
}

void JetEngine::activateExtra() {
  sound_.countAfresh();
  flight_.settle(*animalScript, animalScript->rigidBodyControlScript->getTotalMass() * kWeight);
}

void JetEngine::process() {
  if (!parentRigidBody) return;
  switch (drive_) {
    case Drive::Flight: return fly();
    case Drive::Charge: return charge();
    case Drive::Thrust:
      // From its first step, once every part of the battle has counted the jets heard afresh.
      setBlowing(true);
      return thrust();
  }
}

void JetEngine::fly() {
  swivel(kDown);
  const float cruise = flight_.measure(*animalScript);
  if (flight_.state() == CarriedFlight::State::Resting) {
    if (nozzleAngleTo(kUp) > kFlightStartAngle) flight_.changeState(*animalScript, cruise);
  } else {
    RigidBody& body = *parentRigidBody;
    body.addForce(kUp * std::clamp(flight_.liftForce(*animalScript, body, cruise), 0.f, flight_.maximumLift()));
    flight_.steer(*animalScript, body);
    if (nozzleAngleTo(kUp) < kFlightStopAngle) {
      flight_.land();
    } else {
      flight_.changeState(*animalScript, cruise);
    }
  }
  setBlowing(flight_.state() == CarriedFlight::State::Flying);
}

void JetEngine::charge() {
  const EnemySearcher* searcher = animEnemySearcher.get();
  if (!searcher || !searcher->closestEnemy || !searcher->closestDamagePoint) return setBlowing(false);
  const Vec3 enemy = searcher->getClosestDamagePointPosition();
  swivel(normalized(engine_->position() - enemy));
  const float clearOfHost = nozzleAngleTo(object().up());
  if (!blowing_) {
    if (clearOfHost < kChargeStartAngle) setBlowing(true);
    return;
  }
  brakeDrift(horizontal(enemy - parentRigidBody->position()));
  thrust();
  if (clearOfHost > kChargeStopAngle) setBlowing(false);
}

void JetEngine::swivel(const Vec3& way) {
  const float rate = (drive_ == Drive::Flight ? kFlightTurnRate : kChargeTurnRate) * deltaTime();
  const Vec3 local = object().toLocalDirection(way);
  const float wantedYaw = std::atan2(local.x, local.z) * kRadiansToDegrees;
  const float wantedPitch = std::atan2(-local.y, length(Vec3(local.x, 0, local.z))) * kRadiansToDegrees;
  yaw_ = turnTowards(yaw_, wantedYaw, rate);
  pitch_ = turnTowards(pitch_, wantedPitch, rate);
  mount_->setLocalRotation(angleAxis(yaw_, kUp));
  engine_->setLocalRotation(angleAxis(pitch_, kRight));
}

void JetEngine::brakeDrift(const Vec3& heading) const {
  if (length(heading) < 1e-3f) return;
  const Vec3 right = cross(kUp, normalize(heading));
  const float force = kSideForce * scale1D() * scale1D();
  parentRigidBody->addForce(right * (dot(parentRigidBody->velocity(), right) > 0 ? -force : force));
}

void JetEngine::thrust() const {
  if (!blowing_) return;
  const Vec3 way = -engine_->forward();
  if (dot(parentRigidBody->velocity(), way) >= kFastestThrust) return;
  if (const RigidBody* host = hostBody(); host && length(host->velocity()) >= kFastestHost) return;
  Vec3 push = way * (kThrust * scale1D() * scale1D());
  push.y = std::min(push.y, flight_.weight() * kMostLiftedShare);
  // A fixed thruster pushes where it sits, and a charging jet shoves the whole host.
  if (drive_ == Drive::Thrust) return parentRigidBody->addForceAtPosition(push, engine_->position());
  parentRigidBody->addForce(push);
}

const RigidBody* JetEngine::hostBody() const {
  const IAnimalRigidBodyControl* control = animalScript ? animalScript->rigidBodyControlScript.get() : nullptr;
  return control ? control->object().find<RigidBody>() : nullptr;
}

float JetEngine::nozzleAngleTo(const Vec3& axis) const {
  return angleBetween(engine_->forward(), axis);
}

void JetEngine::setBlowing(bool on) {
  if (std::exchange(blowing_, on) == on) return;
  blast_->setEnabled(on);
  if (on) {
    stream_->play();
    sound_.play();
  } else {
    stream_->stop();
    sound_.stop();
  }
}

void JetEngine::deactivateExtra() {
  setBlowing(false);
}

PrefabTable jetEnginePrefabs() {
  using Drive = JetEngine::Drive;
  struct Row {
    int index;
    std::string_view name;
    std::string_view title;
    Drive drive;
    float height;
  };
  static constexpr Row kRows[]{{4339, "jetEngine1", "Flight Jet", Drive::Flight, 0.75f},
                               {4340, "jetEngine2", "Charge Jet", Drive::Charge, 0.75f},
                               {4341, "jetEngine3a", "Thruster", Drive::Thrust, 0.5f},
                               {4342, "jetEngine3b", "Thruster", Drive::Thrust, 0.5f}};
  PrefabTable table;
  for (const Row& row : kRows) {
    PrefabEntry entry{.index = row.index,
                      .name = std::string(row.name),
                      .title = std::string(row.title),
                      .height = row.height,
                      .model = "weapons/" + std::string(row.name),
                      .group = "guns"};
    entry.build = [model = entry.model, drive = row.drive](Object& root) { JetEngine::build(root, model, drive); };
    table.push_back(std::move(entry));
  }
  return table;
}

}  // namespace tussle
