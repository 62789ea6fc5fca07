/*
 * Runs the fight of a legged crawler that charges with open jaws, crouches, leaps and shakes what
 * it catches. The jaw hook is switched off for the crouch and on again for the leap, and its hold
 * is what starts and ends the shaking. The spring is chosen by the target's height. A leap without
 * a catch, or a lost hold, leads back to the charge.
 */
#include "units/crawlers/ground/GiantBulldogAnt.h"

#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {
constexpr Balancing kBalance{250, 200, 5, 5};
constexpr float kFade = 0.3f;
constexpr float kMoveFade = 0.5f;

constexpr UnitTraits kTraits{
    .vitals = {.health = 330, .blood = BloodType::INSECT_BLOOD},
    .offGroundHeight = 6,
    .orderSpacing = 1.5f,
    .mainTurnLimit = 15,
    .staysStiff = true,
    .locomotion = {.idle = {.balance = kBalance},
                   .walk = {.balance = kBalance, .steer = {1000, 5}, .drive = {300, 200, 1.7f}},
                   .run = {.balance = kBalance, .steer = {1500, 10}, .drive = {600, 350, 7}}},
    .stances = Crawler::kLegs,
    .idling = {.fade = kMoveFade, .aimsOnSight = true},
    .search = {.firstPause = {1, 3},
               .offset = {3, 5.5f},
               .walk = {2, kFade},
               .pause = {3, 5},
               .entryFade = kMoveFade,
               .stopFade = kMoveFade},
    .orders = {.run = {8, kFade}, .walk = {2, kFade}, .floor = Floor{0.5f, 0.5f}, .headFade = Crawler::kHeadFade},
    .voice = {.attack = {"ant_attack", {2, 4}, 0}},
};

constexpr AnimatorState kRestingStates[] = {{"jaws", "JawsIdle"}, {"torso", "TorsoIdle"}};
constexpr CrawlerTraits kCrawling{.righting = LeggedRighting{.upForce = 80, .rollTorque = 500},
                                  .restingStates = kRestingStates,
                                  .lunge = {.burst = 600, .push = 150, .steeringForce = 1000, .duration = 1.5f}};

constexpr float kSpringWithin = 5;
constexpr Floor kSpringFloor{5, 5};
constexpr float kCrouchTime = 0.25f;
/// Newtons on the gaster, towards the target, while the jaws hold.
constexpr float kShove = 100;

constexpr std::string_view kJawsAttack = "JawsAttack";
constexpr std::string_view kTorsoShake = "TorsoShake";
constexpr Stance kShaking{"LegsAttack"};

/// By the target's height above the chest.
constexpr ForHeight kSprings[] = {{2.5f, "LegsJumpVeryHigh"}, {1, "LegsJumpHigh"}, {0, "LegsJump"}};

}  // namespace

GiantBulldogAnt::GiantBulldogAnt() : Crawler(kTraits, kCrawling) {}

void GiantBulldogAnt::link(Rig& rig) {
  Crawler::link(rig);
  jawsAnimator = rig.animator("jaws");
  torsoAnimator = rig.animator("torso");
  jawBite = rig.get<ClawHook>("jawBite");
  actualHeadRigidBody = rig.body("head");
  assRigidBody = rig.body("ass");
  rig.requireStates("jaws", {kJawsAttack});
  rig.requireStates("torso", {kTorsoShake});
  rig.requireStance(kShaking);
  // The spring is picked by height during the fight, so all of them are required here, including
  // those seldom used.
  for (const ForHeight& spring : kSprings) rig.requireStates("legs", {spring.state});
}

void GiantBulldogAnt::fight() {
  switch (subStateAs<Fight>()) {
    case Fight::Enter:
      runAtEnemy();
      jawsAnimator->crossFade(kJawsAttack, kMoveFade);
      setSubstate(Fight::Approach);
      break;
    case Fight::Approach:
      // spring changes the state to Crouch itself, so none is set here.
      if (isTargetWithin(kSpringWithin, kSpringFloor) && isUprightWithin(kTilt)) spring();
      break;
    case Fight::Crouch:
      if (!hasLasted(kCrouchTime)) break;
      // The counterpart of the switch-off in spring. Without it the leap could catch nothing.
      jawBite->object().setActive(true);
      setSubstate(Fight::Lunge);
      break;
    case Fight::Lunge:
      if (lunge(*actualHeadRigidBody, actualHeadRigidBody->worldCenterOfMass())) setSubstate(Fight::Enter);
      break;
    case Fight::Shake:
      // Pushes the rear body towards the target on each call, while the jaws hold at the other
      // end.
      assRigidBody->addForce(normalized(motionTarget->position() - assRigidBody->position()) * kShove);
      // Nothing here opens the jaws. The shaking lasts until the hook no longer holds.
      if (!jawBite->isPiercing()) setSubstate(Fight::Enter);
      break;
  }
  // Placed after the switch, so a catch overrides a state set above: if the leap ends in the same
  // call, Shake still replaces Enter. The test for Shake keeps the fades from starting anew on
  // every call.
  if (subStateAs<Fight>() != Fight::Shake && jawBite->isPiercing()) shakeInit();
  voice->processAttackSounds();
}

/// Stands still, with its jaws open, and crouches for as high a spring as the target needs.
void GiantBulldogAnt::spring() {
  constexpr float kSpringFade = 0.1f;
  constexpr float kSpringDrag = 2;
  // The idle stance under the ATTACK activity stops the run. It has to come before the spring
  // animation below, which takes the legs over from it.
  takeStance(ActivityMode::ATTACK, traits().stances.idle, kMoveFade, 1, 1);
  mainRigidBody->setDrag(kSpringDrag);
  // Keeps the jaws from catching anything during the 0.25 second crouch, before the leap.
  jawBite->object().setActive(false);
  jawsAnimator->crossFade(kJawsAttack, kMoveFade);
  // The table runs from the highest limit down. A target 1.8 above the chest is under 2.5 but over
  // 1, which gives LegsJumpHigh. The fade of 0.1 is short enough to finish within the crouch.
  legsAnimatorPlay(forTargetHeight(kSprings), kSpringFade);
  setSubstate(Fight::Crouch);
}

void GiantBulldogAnt::shakeInit() {
  constexpr float kShakingPace = 7;
  // The legs play at 7 times their pace and the arms at 1. The jaws and torso have their own
  // animators and are set separately below.
  takeStance(ActivityMode::ATTACK, kShaking, kMoveFade, kShakingPace, 1);
  jawsAnimator->crossFade(kJawsAttack, kMoveFade);
  torsoAnimator->crossFade(kTorsoShake, kMoveFade);
  setSubstate(Fight::Shake);
}

}  // namespace tussle
