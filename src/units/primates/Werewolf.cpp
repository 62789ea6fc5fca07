/*
 * Fights in a cycle of crawling in, crouching, leaping, holding and backing off. On each call
 * fight runs the current step and then looks at the claws, whose grip overrules whatever the step
 * decided. The way out of a leap or a hold goes through crawlAway, which also starts the crawl in,
 * and tells the two apart by the substate it finds. Outside the fight, an order to run somewhere
 * uses the same crawl and the same stiff joints.
 */
#include "units/primates/Werewolf.h"

#include <cmath>

#include "shell/Util.h"
#include "units/framework/damage/SharpDamageInflicter.h"
#include "units/framework/families/PrimateTraits.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/HeldPrey.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Tilt kTilt = kApeTilt;
constexpr Pace kWalk = kApeWalk;
constexpr Pace kCrawl{.speed = 4, .fade = 0.2f};

// The crawl takes the place of the run: the run stance names the crawl's legs and arms, and the
// orders use the crawl's pace, so whatever asks these traits for a run gets it on all fours.
constexpr UnitTraits kTraits{
    .vitals = {.health = 650},
    .offGroundHeight = 9,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = kTilt,
                   .idle = {.balance = Balancing::even(600, 10)},
                   .walk = {.balance = Balancing::even(800, 10), .steer = {1000, 4}},
                   .run = {.balance = Balancing::even(1500, 10),
                           .steer = {1500, 7},
                           .drive = {1000, 300, 6},
                           .fallsAt = Tilt{0.6f, 0.6f}},
                   .recovery = {.force = 2000, .speed = 10}},
    .stances = {.idle = {"LegsIdle", "ArmsIdle"}, .walk = {"LegsWalk", "ArmsWalk"}, .run = {"LegsCrawl", "ArmsCrawl"}},
    .idling = {.glances = {.period = {2, 4}}},
    .search = {.offset = {2.5f, 4}, .walk = kWalk, .arrival = 0.5f, .pause = {3, 6}, .glances = Glances{{1, 2.5f}}},
    .orders = {.run = kCrawl,
               .walk = kWalk,
               .walkWithin = 2,
               .arrival = 0.5f,
               .floor = Floor{0, 2},
               .vicinity = 5,
               .waitUntilUpright = kTilt},
    .voice = {.idle = {.period = {3, 7}}, .attack = {"werewolf_attack", {1, 3}, 5}},
};
constexpr Primates::Frame kFrame{};

constexpr std::string_view kCrawlHead = "HeadCrawl";
constexpr float kFade = 0.2f;

// The leap: from within this distance and height, at a target this near its heading.
constexpr float kLeapWithin = 7;
constexpr Floor kLeapFloor{5, 5};
constexpr float kLeapAngle = 30;
constexpr float kCrouchFor = 0.4f;
constexpr float kLeapTilt = 0.5f;
constexpr Steering kLeapSteer{2000, 7};
/// Newtons on each fist towards the target, until the seconds into the leap.
constexpr float kFirstReach = 5000;
constexpr float kFirstReachUntil = 0.25f;
constexpr float kLastReach = 1000;
constexpr float kLastReachUntil = 0.6f;
constexpr float kLeapLasts = 1;

/// The head pulls at the held enemy in the first part of each bite.
constexpr float kBitePull = 1000;
constexpr float kBitePullsWithin = 0.4f;

constexpr float kBackOffDistance = 10;
constexpr float kBackOffFor = 1.5f;
constexpr Balancing kBackOffBalance = Balancing::even(1500, 10);

constexpr Stance kCrouch{"LegsPrepareJump", "ArmsPrepareJump"};
constexpr Stance kJump{"LegsJump", "ArmsJump"};
constexpr std::array<std::string_view, 3> kAttack{"LegsAttack", "ArmsAttack", "HeadAttack"};

constexpr float kBiteDamage = 90;

}  // namespace

Werewolf::Werewolf() : Primates(kTraits, kFrame) {}

// The jaw object gets both the master and the edge that deals the damage. The master moves with
// the head's body, so headRigidBody has to be set by the time this line is reached.
void Werewolf::link(Rig& rig) {
  Primates::link(rig);
  linkClaws(rig);
  fists_ = {rig.body("fistL"), rig.body("fistR")};
  headPullPosition_ = rig.object("headPullPos");
  auto& jaw = rig.object("jawBite");
  jaw_ = jaw.add<SharpDamageInflicterMaster>();
  jaw_->animalScript = this;
  jaw_->swordRigidBody = *headRigidBody;
  jaw_->fleshHit = sound("bite");
  auto& edge = jaw.add<SharpDamageInflicter>();
  edge.sharpDamageInflicterMaster = jaw_;
  edge.damage = kBiteDamage;
  rig.requireStance(kCrouch);
  rig.requireStance(kJump);
  rig.requireStates("legs", {kAttack[0]});
  rig.requireStates("arms", {kAttack[1]});
  rig.requireStates("head", {kAttack[2], kCrawlHead});
}

void Werewolf::fight(int move) {
  setJointAttackStrength();
  switch (static_cast<Fight>(move)) {
    case Fight::Enter: crawlAway(); break;
    case Fight::CrawlIn: crawlIn(); break;
    case Fight::Crouch: crouch(); break;
    case Fight::Leap: leap(); break;
    case Fight::Hold: hold(); break;
    case Fight::BackOff: backOff(); break;
  }
  // A claw that catches hold leads to Hold from any step, even from the crawl in or the retreat,
  // because this comes after the switch and replaces the substate set there. With no claw holding,
  // the step's own choice stands.
  if (!isAnyHolding(claws)) return;
  setSubstate(Fight::Hold);
  for (int i = 0; i < 3; ++i) {
    // The animators are listed in the order of the names in kAttack: legs, arms, head. Each state
    // is played only if it is not running yet, so the bite carries on from frame to frame instead
    // of starting over.
    Animator& animator = *std::array{legsAnimator, armsAnimator, headAnimator}[i];
    if (!animator.isPlaying(kAttack[i])) animator.play(kAttack[i]);
  }
}

/// It crawls where it is sent with its arms as stiff as in a fight, and walks the last stretch with them at rest.
void Werewolf::processForcedRunToDestinationState() {
  constexpr int kCrawling = 2;
  // Read before the base class takes its turn, since that may change the substate or leave the
  // mode. Comparing before and after shows the one frame in which the crawl ends, and only then
  // are the joints set back to normal.
  const bool wasCrawling = subState == kCrawling;
  Primates::processForcedRunToDestinationState();
  if (mode != AIMode::FORCE_RUN_TO_DESTINATION || subState != kCrawling) {
    if (wasCrawling) setJointNormalStrength();
  } else {
    setJointAttackStrength();
  }
}

/// Crawls at the target, or away from it after a hold: the step that starts either.
void Werewolf::crawlAway() {
  takeStance(ActivityMode::RUN, kTraits.stances.run, kCrawl.fade, kCrawl.speed, kCrawl.speed);
  headAnimator->crossFade(kCrawlHead, kFade);
  // Only a call from Enter leads to the crawl in. From Leap or Hold the same movement starts the
  // retreat, so the substate must not be changed before this line.
  setSubstate(subStateAs<Fight>() == Fight::Enter ? Fight::CrawlIn : Fight::BackOff);
}

void Werewolf::crawlIn() {
  // All three must hold at once. A target 6 m away but 40 degrees off the heading does not set off
  // a leap; it goes on crawling until the angle is under 30.
  if (distanceToTarget >= kLeapWithin || !isTargetOnFloor(kLeapFloor) || !isFacingTarget()) return;
  idleInit(kFade);
  // Taken after idleInit so that the crouch, not the idle pose, is what the legs and arms end up
  // in.
  takeStance(ActivityMode::IDLE, kCrouch, kFade, 1, 1);
  setSubstate(Fight::Crouch);
}

// The crouch lasts for more than 0.4 s and then for as long as the body leans too far. The target
// is not checked again, so the leap follows even if it has moved off.
void Werewolf::crouch() {
  timeInState += deltaTime();
  if (timeInState <= kCrouchFor || !isUprightWithin(kLeapTilt)) return;
  legsAnimator->play(kJump.legs);
  armsAnimator->play(kJump.arms);
  setSubstate(Fight::Leap);
}

void Werewolf::leap() {
  timeInState += deltaTime();
  direction(kLeapSteer);
  // The fists are flung forward hard and then only guided: 5000 N each at 0.1 s, 1000 N at 0.4 s,
  // and nothing at 0.7 s. The leap itself lasts until 1 s, which leaves the claws a while to catch
  // without being pulled.
  const float reach = timeInState < kFirstReachUntil ? kFirstReach : timeInState < kLastReachUntil ? kLastReach : 0;
  if (reach > 0) {
    for (const Ref<RigidBody>& fist : fists_) pullAtTarget(*fist, reach);
  }
  if (timeInState > kLeapLasts) crawlAway();
}

void Werewolf::hold() {
  const float bite = headAnimator->normalizedTime();
  // The whole passes of the looping bite are dropped, so the pull comes back with each one: at 3.2
  // the head pulls, at 3.7 it rests.
  if (bite - std::floor(bite) < kBitePullsWithin) {
    pullAtTarget(*headRigidBody, kBitePull, headPullPosition_->position());
  }
  if (!isAnyHolding(claws)) crawlAway();
}

void Werewolf::backOff() {
  const Vec3 from = enemySearcher->position();
  // The goal lies 10 m from the searcher, on the side facing away from the motion target, and at
  // the searcher's own height because the direction is flattened. With the searcher at x = 3 and
  // the target at x = 1, it is at x = 13. It is set anew on every call and so moves along with the
  // body.
  overrideMotionTarget(from + normalized(horizontal(from - motionTarget->position())) * kBackOffDistance);
  timeInState += deltaTime();
  balancing(kBackOffBalance);
  if (timeInState > kBackOffFor) setSubstate(Fight::Enter);
}

bool Werewolf::isFacingTarget() const {
  return Util::angleBetweenForwardDirAndAnimToTargetDir(forwardDirection(), enemySearcher->position(),
                                                        motionTarget->position()) < kLeapAngle;
}

/// Its bite and its claws hurt nothing once it is dead.
void Werewolf::onDeath() {
  // The master and the biting edge sit on the same object, so this one call takes both.
  destroy(jaw_->object());
  for (const Ref<ClawHook>& claw : claws) destroy(claw->object());
}

}  // namespace tussle
