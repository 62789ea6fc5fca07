#include "weapons/mounted/Ballista.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/projectiles/BallistaBolt.h"

namespace tussle {
namespace {

constexpr float kMass = 1.5f;
constexpr JointDrive kDrive{.spring = 500, .damper = 20};
constexpr float kDamage = 150;
constexpr float kRange = 35;
constexpr float kAimTolerance = 7;
/// Metres of the firing axis that must be clear of the host.
constexpr float kClearance = 10;
/// An enemy heavier than this is shot where it is nearest, and a lighter one in the middle.
constexpr float kBigEnemyMass = 200;
constexpr RandomRange kStartDelay{0, 1};
constexpr RandomRange kReloadTime{2, 2.5f};

/// On the object that the animation switches on.
class BallistaBoltCreator final : public Component {
public:
  Ref<Ballista> ballista;

private:
  void onEnable() override {
    if (ballista) ballista->looseBolt();
  }
};

/// The arms and the string snap forward, and are slowly wound back; then a new bolt is in place.
const Clips& ballistaClips() {
  constexpr float kSnapped = 0.06f;
  constexpr float kWinding = 0.5f;
  constexpr float kWound = 1.6f;
  constexpr Vec3 kNock{0, 0.07f, -0.5f};
  const auto arm = [](float degrees) -> std::vector<Key<Quat>> {
    return {{0, {}}, {kSnapped, fromYaw(degrees), Ease::In}, {kWinding, fromYaw(degrees)}, {kWound, {}}};
  };
  constexpr Vec3 kLoosed = kNock + kForward * 0.75f;
  static const Clips clips = makeClips({
      Clip("Idle", 1),
      Clip("Shoot", 1.8f)
          .rotation("armR", arm(-28))
          .rotation("armL", arm(28))
          .position("nock", {{0, kNock}, {kSnapped, kLoosed, Ease::In}, {kWinding, kLoosed}, {kWound, kNock}})
          .active("LoadedBolt", {{0, false}, {kWound, true}})
          .active("BoltCreator", {{0, true}, {kWinding, false}})
          .exitTo("Idle"),
  });
  return clips;
}

}  // namespace

void Ballista::build(Object& root) {
  addJointedModel(root, "weapons/ballista");
  auto& ballista = root.add<Ballista>();
  Object& bow = *root.findDescendant("bow");
  bow.setLayer(Layer::Weapon);
  bow.add<BoxCollider>(Vec3(0.16f, 0.12f, 1.2f));
  ballista.bodies = {bow.add<RigidBody>(kMass)};
  ballista.joint_ = bow.add<ConfigurableJoint>();
  ballista.joint_->setDrive(kDrive);
  ballista.hostJoint = ballista.joint_;
  ballista.addSearcher(bow);
  ballista.addOutline(root, {0.3f, 0.36f, 0.3f}, {0, 0.18f, 0});
  ballista.addOutline(bow, {1.3f, 0.26f, 0.4f}, {0, 0.05f, 0.3f});
  ballista.addOutline(bow, {0.3f, 0.2f, 0.8f}, {0, 0, -0.3f});

  const Pose nock{bow.findChild("nock")->localPosition()};
  addModel(bow, "weapons/bolt", nock).name = "LoadedBolt";
  ballista.boltCreator_ = bow.addChild("BoltCreator", nock);
  ballista.boltCreator_->setActive(false);
  ballista.boltCreator_->add<BallistaBoltCreator>().ballista = ballista;
  ballista.ballistaAnimator_ = bow.add<Animator>(ballistaClips(), AnimatorClock::PhysicsStep);
}

void Ballista::process() {
  const bool hadEnemy = std::exchange(hasEnemy_, static_cast<bool>(enemySearcherScript->closestEnemy));
  if (!hasEnemy_) return;
  if (!hadEnemy) return startDelay_.start(kStartDelay.draw());

  const Vec3 target = getTargetPoint();
  aimAt(target);
  if (!startDelay_.isOver() || !reload_.isOver() || !ballistaAnimator_->isPlaying("Idle") || !hasClearShot(target))
    return;
  reload_.start(kReloadTime.draw());
  ballistaAnimator_->play("Shoot");
  Util::playOneOf(sound("ballista"), position(), 1, 0.8f, "ballista", 0.04f * gameClock.timeScale);
}

void Ballista::aimAt(const Vec3& target) {
  // It stays level with its stand, on whichever side of the host that is.
  const Quat aim = lookRotation(object().toLocalDirection(target - joint_->position()));
  joint_->setTargetRotation(glm::conjugate(aim));
}

bool Ballista::hasClearShot(const Vec3& target) const {
  const Ray axis{boltCreator_->position(), boltCreator_->forward()};
  if (angleBetween(axis.direction, target - axis.origin) >= kAimTolerance) return false;
  if (distance(axis.origin, target) >= kRange) return false;
  const auto hit = raycast(axis, kClearance, kShotLayers);
  return !hit || !Shooter(*animalScript).owns(*hit->collider);
}

Vec3 Ballista::getTargetPoint() const {
  if (enemySearcherScript->closestEnemy) return enemySearcherScript->getTargetPoint(kBigEnemyMass).position();
  return boltCreator_->position() + boltCreator_->forward();
}

void Ballista::looseBolt() const {
  if (!animalScript || !animalScript->isAlive()) return;
  const Vec3 from = boltCreator_->position();
  BallistaBolt::fire({from, lookRotation(getTargetPoint() - from)}, scale1D(), *animalScript,
                     kDamage * damageMultiplier);
}

}  // namespace tussle
