/*
 * An aimed arm with a sprung glove that punches by physics. Firing fixes a direction, softens the
 * glove's spring and starts a timer; the step then works from that timer alone, pushing the glove,
 * switching its hurting face on and off, and finally stiffening the spring again. Spring and push
 * are both multiplied by the part's `scale3D`, so that they keep their proportion at any size.
 */
#include "weapons/mounted/BoxingGlove.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/RigidBody.h"
#include "shell/Util.h"
#include "weapons/common/WeaponLooks.h"
#include "weapons/hand/HandWeapons.h"

namespace tussle {
namespace {

constexpr float kArmMass = 3;
constexpr float kGloveMass = 2.5f;
constexpr JointDrive kArmDrive{.spring = 1000, .damper = 100};
constexpr JointDrive kGloveDrive{.spring = 50, .damper = 5};
/// The spring that holds the glove home, and the softer one that lets it fly during a punch; both at scale 1.
constexpr JointSpring kSpringNormal{700, 20};
constexpr JointSpring kSpringAttack{100, 10};
/// Metres the glove rides freely either way of home.
constexpr float kSlack = 0.02f;
constexpr float kPunchForce = 3000;
constexpr float kFastestGlove = 35;
constexpr float kPushTime = 0.3f;
constexpr float kWeaponOn = 0.1f;
constexpr float kWeaponOff = 0.5f;
constexpr float kSpringBack = 1;
constexpr float kHitDamage = 45;
constexpr float kTimeBetweenSounds = 1;
constexpr Turret::Kind kKind{.bigEnemyMass = 200,
                             .range = 7,
                             .rangeScales = true,
                             .openFireAngle = 25,
                             .startDelay = {0, 1},
                             .reload = {2, 2.5f}};

}  // namespace

BoxingGlove::BoxingGlove() : Turret(kKind) {}

PrefabEntry BoxingGlove::prefab(int index) {
  return {.index = index,
          .name = "boxingGlove",
          .title = "Boxing Glove",
          .price = 20,
          .height = 0.6f,
          .model = "weapons/arms/boxingGlove",
          .build = build,
          .group = "arms"};
}

void BoxingGlove::build(Object& root) {
  addJointedModel(root, "weapons/arms/boxingGlove");
  auto& glove = root.add<BoxingGlove>();
  glove.addOutline(root, {0.3f, 0.3f, 0.3f}, {0, 0.15f, 0});

  Object& arm = *root.findDescendant("arm");
  glove.turnOnJoint(arm, kArmMass, kArmDrive, {0.14f, 0.14f, 0.5f}, {0, 0, 0.2f});

  Object& fist = *root.findDescendant("glove");
  fist.setLayer(Layer::Weapon);
  fist.add<SphereCollider>(0.16f);
  RigidBody& fistBody = fist.add<RigidBody>(kGloveMass);
  // Must stay the last body added, because `step` finds the glove with `bodies.back()`.
  glove.bodies.emplace_back(fistBody);
  glove.gloveJoint_ = fist.add<ConfigurableJoint>(&arm.get<RigidBody>());
  glove.gloveJoint_->setDrive(kGloveDrive);
  // The glove slides only along its z. Past the slack of 0.02 m the limit's spring pulls it back,
  // so that spring's stiffness governs how far a punch carries.
  glove.gloveJoint_->setLinearMotion(JointMotion::Locked, JointMotion::Locked, JointMotion::Limited);
  glove.gloveJoint_->setLinearLimit(kSlack);
  glove.gloveJoint_->setLinearLimitSpring(kSpringNormal);
  glove.addOutline(fist, Vec3(0.34f), {});
  glove.pullFrom_ = arm;
  glove.pullAt_ = fist;

  Object& face = fist.addChild("Face");
  // Off from the start, so that the glove does no harm until `step` opens the face during a punch.
  face.setActive(false);
  face.setLayer(Layer::Striker);
  face.add<SphereCollider>(0.2f).setTrigger(true);
  glove.weapon_ = face.add<SwordOnHand>();
  glove.weapon_->hitDamage = kHitDamage;
  glove.weapon_->hitSound = sound("arm_fist");
  glove.weapon_->timeBetweenDoSound = kTimeBetweenSounds;
  glove.weapon_->bloodOn = false;
  face.add<SwordOnHandTriggerDetector>().swordOnHand = glove.weapon_;
}

void BoxingGlove::earlyInit() {
  Turret::earlyInit();
  // Replaces the unscaled spring from `build`: at a `scale3D` of 2, its 700 and 20 become 1400 and
  // 40.
  setSpring(kSpringNormal);
}

void BoxingGlove::setSpring(const JointSpring& spring) const {
  gloveJoint_->setLinearLimitSpring({spring.spring * scale3D(), spring.damper * scale3D()});
}

void BoxingGlove::fire() {
  constexpr float kSoundGap = 0.12f;
  Util::playOneOf(sound("glove_punch"), position(), 0.3f, 0.8f, "glove_punch", kSoundGap * gameClock.timeScale);
  // Taken once from the arm to the target, so the push keeps its line even if the target moves
  // during the punch.
  punchDirection_ = normalized(targetPoint() - pullFrom_->position());
  setSpring(kSpringAttack);
  punching_ = true;
  // The timer has to start from 0 again, since every phase of the punch is measured by it.
  timeInPunch_ = 0;
}

void BoxingGlove::step() {
  if (!punching_) return;
  timeInPunch_ += deltaTime();
  // The face hurts from 0.1 s up to, but not including, 0.5 s. The push ends at 0.3 s, so the
  // glove still hurts for 0.2 s while it coasts.
  weapon_->object().setActive(timeInPunch_ >= kWeaponOn && timeInPunch_ < kWeaponOff);
  RigidBody& fist = *bodies.back();
  // The push stops at 0.3 s and pauses while the glove is at 35 m/s or faster. At scale 1, 3000 N
  // on 2.5 kg is 1200 m/s², so with nothing holding it back the glove would get there in about
  // 0.03 s. The speed is tested before the force is added, so it can end a little over.
  if (timeInPunch_ < kPushTime && length(fist.velocity()) < kFastestGlove) {
    fist.addForceAtPosition(punchDirection_ * kPunchForce * scale3D(), pullAt_->position());
  }
  // Until 1 s the spring stays soft, though the face is already off. The shortest reload is 2 s,
  // which leaves the stiff spring time to bring the glove home.
  if (timeInPunch_ < kSpringBack) return;
  setSpring(kSpringNormal);
  punching_ = false;
}

void BoxingGlove::deactivateExtra() {
  destroy(weapon_->object());
}

}  // namespace tussle
