/*
 * A turret whose animation, not its order to fire, releases the bolt. Firing plays the shooting
 * clip and a sound; the clip switches on an object whose component calls back to loose the bolt at
 * the target. The same clip hides the loaded bolt and winds the bow again, and the turret is not
 * ready until the animator is back in its idle state.
 */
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
/// Metres of the firing axis that must be clear of the host.
constexpr float kClearance = 10;
/// The start delay keeps a row of them from shooting as one.
constexpr Turret::Kind kKind{.bigEnemyMass = 200,
                             .seeksOpenPoint = true,
                             .range = 35,
                             .openFireAngle = 7,
                             .startDelay = {0, 1},
                             .reload = {2, 2.5f}};

/// On the object that the animation switches on.
class BallistaBoltCreator final : public Component {
public:
  Ref<Ballista> ballista;

private:
  // Being switched on is the signal to loose, so the object must be off again before the next
  // shot: the clip turns it on at 0 s and off at 0.5 s.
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
  // The nock jumps 0.75 forward, from z = -0.5 to 0.25, in 0.06 s. It stays there until 0.5 s and
  // is home at 1.6 s, just as the loaded bolt reappears. The clip ends at 1.8 s, inside the
  // shortest reload of 2 s.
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

Ballista::Ballista() : Turret(kKind) {}

void Ballista::build(Object& root) {
  addJointedModel(root, "weapons/ballista");
  auto& ballista = root.add<Ballista>();
  Object& bow = *root.findDescendant("bow");
  bow.setLayer(Layer::Weapon);
  bow.add<BoxCollider>(Vec3(0.16f, 0.12f, 1.2f));
  ballista.bodies = {bow.add<RigidBody>(kMass)};
  ballista.aimJoint = bow.add<ConfigurableJoint>();
  ballista.aimJoint->setDrive(kDrive);
  // One joint does both jobs: it turns the bow and ties it to the host.
  ballista.hostJoint = ballista.aimJoint;
  ballista.addSearcher(bow);
  ballista.addOutline(root, {0.3f, 0.36f, 0.3f}, {0, 0.18f, 0});
  ballista.addOutline(bow, {1.3f, 0.26f, 0.4f}, {0, 0.05f, 0.3f});
  ballista.addOutline(bow, {0.3f, 0.2f, 0.8f}, {0, 0, -0.3f});

  const Pose nock{bow.findChild("nock")->localPosition()};
  addModel(bow, "weapons/bolt", nock).name = "LoadedBolt";
  // The tail of the loaded bolt.
  ballista.muzzle = bow.addChild("BoltCreator", nock);
  // Switched off before the creator is added, so that building the ballista does not count as a
  // release.
  ballista.muzzle->setActive(false);
  ballista.muzzle->add<BallistaBoltCreator>().ballista = ballista;
  ballista.ballistaAnimator_ = bow.add<Animator>(ballistaClips(), AnimatorClock::PhysicsStep);
}

// Looks 10 m along the firing axis, not towards the target. Only a hit on something that the host
// owns holds the shot back; a hit on anything else, or none, lets it go.
bool Ballista::isReady(const Vec3&) const {
  if (!ballistaAnimator_->isPlaying("Idle")) return false;
  const auto hit = raycast({muzzle->position(), muzzle->forward()}, kClearance, kShotLayers);
  return !hit || !Shooter(*animalScript).owns(*hit->collider);
}

void Ballista::fire() {
  ballistaAnimator_->play("Shoot");
  Util::playOneOf(sound("ballista"), position(), 1, 0.8f, "ballista", 0.04f * gameClock.timeScale);
}

void Ballista::looseBolt() const {
  if (!animalScript || !animalScript->isAlive()) return;
  const Vec3 from = muzzle->position();
  // The bolt is turned from the muzzle straight to the target point, so it does not inherit the
  // aiming error of up to 7 degrees at which the turret may open fire. A multiplier of 2 makes the
  // damage 300.
  BallistaBolt::fire({from, lookRotation(targetPoint() - from)}, scale1D(), *animalScript, kDamage * damageMultiplier);
}

}  // namespace tussle
