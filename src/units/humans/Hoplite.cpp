/*
 * Fights first with a pike and then, once an enemy gets too close, with a sword. hasPike decides
 * which: it selects the approach handed to the shared melee code, the arms' states and what
 * strike() does. While he has the pike, forces at its pull point aim it and drive the thrust.
 * dropPike clears the flag, detaches the pike and holds him in ReachForSword until the sword is
 * drawn, after which the fight starts again from Enter.
 */
#include "units/humans/Hoplite.h"

#include <array>
#include <cmath>

#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "weapons/hand/DetachablePieces.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kHoplite);

constexpr std::string_view kPikeStance = "ArmsAttackStancePike";
constexpr std::string_view kPikeStrike = "ArmsPikeStrike";
constexpr std::string_view kReachSword = "ArmsReachSword";
constexpr std::array<std::string_view, 3> kSwordStrikes{"ArmsSwordStrike1", "ArmsSwordStrike2", "ArmsSwordStrike3"};

/// He thrusts only at an enemy on his floor, at once and with his normal strength; the sword strikes stiffly.
constexpr Floor kSameFloor{1.5f, 1.5f};
// The strike poise itself plays the thrust, so strike() only adds force to it. The sword's
// approach names no arms for striking, because strike() picks one of three clips each time.
constexpr Humans::Approach kPikeFight{.run = {.speed = 4},
                                      .walk = {.speed = 2},
                                      .chargePoise = {.head = "HeadIdle"},
                                      .strikePoise = {.arms = kPikeStrike},
                                      .armsFade = 0.5f,
                                      .strikeWithin = 3,
                                      .chargeBeyond = 3.5f,
                                      .floor = kSameFloor,
                                      .stiffens = Humans::Stiffens::Never,
                                      .brace = Humans::Brace{humans::kSteady}};
constexpr Humans::Approach kSwordFight{.run = {.speed = 4},
                                       .walk = {.speed = 2},
                                       .chargePoise = {.head = "HeadIdle"},
                                       .strikeWithin = 2,
                                       .chargeBeyond = 3,
                                       .floor = kSameFloor,
                                       .stiffens = Humans::Stiffens::WhileStriking,
                                       .brace = Humans::Brace{humans::kSteady}};

/// The arms' states with the pike and with the sword.
struct Arms {
  std::string_view idle;
  std::string_view walk;
};
constexpr Arms kPikeArms{"ArmsIdlePike", "ArmsWalkPike"};
constexpr Arms kSwordArms{"ArmsIdleSword", "ArmsWalkSword"};

constexpr RandomRange kPikeDownDistance{11, 11.5f};
constexpr float kPikeSolidAfter = 0.2f;
/// Newtons on the pike while it is lowered, and in the middle of a thrust.
constexpr float kPikeAim = 40;
constexpr float kPikeThrust = 60;
constexpr float kThrustFrom = 0.33f;
constexpr float kThrustTo = 0.65f;
constexpr float kDropPikeWithin = 1.5f;
constexpr float kReachTime = 0.5f;
constexpr float kStrikePeriod = 0.9f;

/// Below this health the first hit may knock the shield away, once.
constexpr float kShakenHealth = 100;
constexpr float kShieldLossChance = 0.5f;

constexpr float kSwordDamage = 30;
constexpr float kPikeMass = 1;
constexpr float kSwordMass = 0.3f;
constexpr float kShieldMass = 0.8f;
constexpr float kHelmetMass = 0.3f;

}  // namespace

Hoplite::Hoplite() : Humans(kTraits) {}

void Hoplite::link(Rig& rig) {
  Humans::link(rig);
  pike = addPiece<Pike>(rig.object("pike"), kPikeMass);
  pike->damagingParts = rig.object("pikeTip");
  pike->upperArmR = upperArmRRigidBody;
  pike->lowerArmR = lowerArmRRigidBody;
  // The pike is driven through the arm: pushPike applies its force to this body, at the pike's
  // pull point.
  pikeRigidBody = lowerArmRRigidBody;
  pikePullPos = rig.object("pikePullPos");
  pikeCollider = rig.get<Collider>("pikeBody");

  auto& sword = addPiece<Sword>(rig.object("sword"), kSwordMass, &rig.get<Collider>("swordBody"));
  sword.damagingParts = rig.object("swordEdges");
  addBlade(*sword.damagingParts, rig.body("handR"), kSwordDamage);
  scabbard_ = Scabbard(sword, rig.object("scabbard"));
  shield = addPiece<Shield>(rig.object("shield"), kShieldMass);
  addPiece<Helmet>(rig.object("helmet"), kHelmetMass, &rig.get<Collider>("helmetBody"));

  for (const Arms& arms : {kPikeArms, kSwordArms}) rig.requireStates("arms", {arms.idle, arms.walk});
  rig.requireStates("arms", {kPikeStance, kPikeStrike, kReachSword});
  rig.requireStates("arms", kSwordStrikes);
}

void Hoplite::onHurt(float) {
  if (!canLoseShieldOnHit || damageProcessorScript->health >= kShakenHealth) return;
  // Cleared before the draw, so the first hit that finds health under 100 uses up the only chance,
  // whether or not the shield falls.
  canLoseShieldOnHit = false;
  if (shield && gameRandom().chance(kShieldLossChance)) shield->detach();
}

void Hoplite::extraStartProcessing() {
  // Drawn once at the start, so two hoplites may lower their pikes at slightly different
  // distances.
  pikeDownDistance = kPikeDownDistance.draw();
  pikeCollider->setEnabled(false);
  after(seconds(kPikeSolidAfter), [this] {
    // He may have dropped the pike within those 0.2 s, and then its collider is no longer his to
    // switch.
    if (hasPike) pikeCollider->setEnabled(true);
  });
}

void Hoplite::idleInit(float crossPhade) {
  takeStance(ActivityMode::IDLE, {"LegsIdle", (hasPike ? kPikeArms : kSwordArms).idle}, crossPhade, 1, 1);
}

void Hoplite::walkInit(float crossPhade, float walkSpeed) {
  // The arms keep the speed they have; only the legs are paced by the walk.
  takeStance(ActivityMode::WALK, {"LegsWalk", (hasPike ? kPikeArms : kSwordArms).walk}, crossPhade, walkSpeed,
             armsAnimator->speed);
}

/// At a run his legs take the run's stride: a walk's at this rate cannot carry him when he is small.
void Hoplite::runInit(float crossPhade, float runSpeed) {
  takeStance(ActivityMode::RUN, {"LegsRun", (hasPike ? kPikeArms : kSwordArms).walk}, crossPhade, runSpeed,
             armsAnimator->speed);
}

const Humans::Approach& Hoplite::approach() const {
  return hasPike ? kPikeFight : kSwordFight;
}

void Hoplite::processFightState() {
  if (!trackInMelee(approach())) return;
  // meleeStep is left out during the reach, so the usual states cannot take the arms or start a
  // strike before the sword is in hand.
  if (subStateAs<Fight>() == Fight::ReachForSword) {
    if (hasLasted(kReachTime)) setSubstate(Fight::Enter);
  } else {
    meleeStep(approach());
  }
  // Tested after the step, at any stage of the fight. It cannot fire twice, since dropPike clears
  // hasPike.
  if (hasPike && distanceToTarget < kDropPikeWithin) dropPike();
}

void Hoplite::whileCharging() {
  if (!hasPike || distanceToTarget >= pikeDownDistance) return;
  if (!armsAnimator->isPlaying(kPikeStance)) armsAnimator->play(kPikeStance);
  pushPike(kPikeAim);
}

void Hoplite::strike() {
  if (hasPike) {
    float cycles = 0;
    // normalizedTime counts whole plays of the clip before the point, so only the fraction tells
    // where this thrust is: 2.4 gives 0.4, inside 0.33 to 0.65, and he pushes; 2.7 gives 0.7, and
    // he does not.
    const float share = std::modf(armsAnimator->normalizedTime(), &cycles);
    if (share > kThrustFrom && share < kThrustTo) pushPike(kPikeThrust);
  } else if (nextTimeCanStrike_.tryStart(kStrikePeriod)) {
    armsAnimator->play(gameRandom().pick(kSwordStrikes));
  }
}

void Hoplite::pushPike(float force) {
  const Vec3 at = pikePullPos->position();
  pikeRigidBody->addForceAtPosition(normalized(motionTarget->position() - at) * force, at);
}

void Hoplite::dropPike() {
  constexpr float kReachFade = 0.25f;
  // Cleared first, so that whatever asks from here on, the delayed collider switch included, sees
  // him without the pike.
  hasPike = false;
  pike->detach();
  armsAnimator->crossFade(kReachSword, kReachFade);
  // The same kReachTime ends ReachForSword in processFightState. Change them together, or he will
  // fight before the sword is out or stand waiting with it drawn.
  after(seconds(kReachTime), [this] { scabbard_.draw(); });
  setSubstate(Fight::ReachForSword);
}

}  // namespace tussle
