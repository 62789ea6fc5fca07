/*
 * Fights by running in, striking with alternate arms and grabbing with a claw, moving from one
 * step to the next through setSubstate. Entering the fight brings the blades out and sets the run
 * going; calming down puts them away. The grab alone stiffens the arms, and each way out of it
 * slackens them again. A single flag, flipped as each strike starts, tells both which arm strikes
 * next and which one to pull meanwhile.
 */
#include "units/primates/Wolverilla.h"

#include "content/creatures/CreatureDefinition.h"
#include "units/framework/damage/SharpDamageInflicter.h"
#include "units/framework/families/PrimateTraits.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Pace kRun{.speed = 4, .fade = 0.2f};

constexpr UnitTraits kTraits = armedApeTraits({.health = 500,
                                               .offGroundHeight = 3.5f,
                                               .idleBalance = 600,
                                               .walkBalance = 600,
                                               .walkSteer = {200, 4},
                                               .runBalance = 900,
                                               .runSteer = {400, 7},
                                               .runDrive = {400, 250, 4},
                                               .attackBalance = 1000,
                                               .attackSteer = {400, 7},
                                               .recoveryForce = 2500,
                                               .walk = kApeWalk,
                                               .run = kRun,
                                               .runStance = {"LegsRun", "ArmsRun"}});
constexpr Primates::Frame kFrame{};

constexpr float kFade = 0.2f;
constexpr Stance kAttackStance{"LegsWalk", "ArmsAttackStance"};
constexpr float kAttackWalk = 2;
constexpr std::string_view kShow = "Show";
constexpr std::string_view kHide = "Hide";
constexpr std::string_view kGrab = "ArmsGrabAttackLeft";
constexpr std::array<std::string_view, 6> kRightStrikes{"ArmsAttackR1", "ArmsAttackR2", "ArmsAttackR3",
                                                        "ArmsAttackR4", "ArmsAttackR5", "ArmsAttackR6"};
constexpr std::array<std::string_view, 6> kLeftStrikes{"ArmsAttackL1", "ArmsAttackL2", "ArmsAttackL3",
                                                       "ArmsAttackL4", "ArmsAttackL5", "ArmsAttackL6"};

/// It strikes within the first, and runs again beyond the second; the target must lie within the floor.
constexpr float kStrikesWithin = 2.5f;
// The metre between the two limits keeps it from wavering: at 3 m a fight already begun goes on,
// but a run does not yet turn into a strike.
constexpr float kRunsBeyond = 3.5f;
constexpr Floor kReach{2, 2};
constexpr Steering kStrikeSteer{1500, 10};
constexpr float kStrikePause = 0.3f;
/// By the target's depth below the searcher, from 0.6 m and from 1.2 m on: the strikes, by number, of each band.
constexpr Primates::HeightBands kBands{.edges = {0.6f, 1.2f}, .count = 2, .edgeGoesLower = true};
// The numbers count from one, and both ends are included. The bands overlap: strikes 3 and 4 serve
// the first two, and strike 5 the last two.
constexpr std::array<std::array<int, 2>, 3> kStrikesOfBand{{{1, 4}, {3, 5}, {5, 6}}};
/// The striking arm is pulled at the target in this share of the strike.
constexpr float kPullFrom = 0.2f;
constexpr float kPullUntil = 0.8f;
constexpr float kPull = 1500;
constexpr float kPullTilt = 0.6f;

constexpr float kBladeDamage = 16;
constexpr std::array<std::string_view, 2> kBladeHits{"bladeHitL", "bladeHitR"};

}  // namespace

Wolverilla::Wolverilla() : Primates(kTraits, kFrame) {}

// The arms, pull points and blade triggers are all stored left first and right second, and strike
// relies on that when it uses one index for an arm and its pull point. The arms are fetched before
// the loop because each blade's master takes its body from them.
void Wolverilla::link(Rig& rig) {
  Primates::link(rig);
  linkClaws(rig);
  blades_ = rig.animator("blades");
  arms_ = {rig.body("lowerArmL"), rig.body("lowerArmR")};
  pullPositions_ = {rig.object("pullPosL"), rig.object("pullPosR")};
  grabDrives_ = rig.driveProfile("grab");
  for (int side = 0; side < 2; ++side) {
    Object& trigger = rig.object(kBladeHits[side]);
    auto& blade = trigger.add<SharpDamageInflicterMaster>();
    blade.animalScript = this;
    blade.swordRigidBody = arms_[side];
    auto& edge = trigger.add<SharpDamageInflicter>();
    edge.sharpDamageInflicterMaster = blade;
    edge.damage = kBladeDamage;
    bladeHits_[side] = blade;
  }
  rig.requireStance(kAttackStance);
  rig.requireStates("legs", {kTraits.stances.run.legs});
  rig.requireStates("arms", kRightStrikes);
  rig.requireStates("arms", kLeftStrikes);
  rig.requireStates("arms", {kGrab, kTraits.stances.run.arms});
  rig.requireStates("blades", {kShow, kHide});
}

void Wolverilla::extraStartProcessing() {
  turnOffArmStrength();
}

void Wolverilla::fight(int move) {
  switch (static_cast<Fight>(move)) {
    case Fight::Enter:
      runInit(kRun.fade, kRun.speed);
      // Needed here as well as after a grab: strike can turn to Grab and, in the same call, back
      // to Enter because the target is out of reach. The Grab step then never runs, and this line
      // is what slackens the arms.
      turnOffArmStrength();
      blades_->play(kShow);
      restHead(kFade, 0);
      setSubstate(Fight::RunIn);
      break;
    case Fight::RunIn:
      if (distanceToTarget >= kStrikesWithin || !isTargetWithinReach()) break;
      takeStance(ActivityMode::ATTACK, kAttackStance, kFade, kAttackWalk, 1);
      setSubstate(Fight::Strike);
      break;
    case Fight::Strike: strike(); break;
    case Fight::Grab:
      // It stays in the grab for as long as the claw is in, whatever the distance, and goes back
      // to striking once it comes loose.
      if (claws[0]->isPiercing()) break;
      turnOffArmStrength();
      setSubstate(Fight::Strike);
      break;
  }
}

/// A strike of the other arm every 0.3 s, whatever its balance, and the arm pulled at the target while it lands.
void Wolverilla::strike() {
  direction(kStrikeSteer);
  if (nextStrike_.tryStart(kStrikePause)) {
    const auto [first, last] = kStrikesOfBand[targetBand(kBands)];
    // The upper bound is left out of the draw, hence the one added to it, and the one taken off
    // turns a strike's number into its place in the array. The band {1, 4} draws 1 to 4 and so
    // picks places 0 to 3; {5, 6} picks 4 or 5.
    const int number = gameRandom().below(first, last + 1) - 1;
    armsAnimator->play(lastPunchRight_ ? kLeftStrikes[number] : kRightStrikes[number]);
    // From here until the next strike the flag means the arm now striking. It starts out false, so
    // the first strike is a right one, and the pull below then takes side 1, the right arm.
    lastPunchRight_ = !lastPunchRight_;
  }
  // Whole passes are not taken off here, so a state that has run past its end, at 1.3 for
  // instance, gets no pull.
  const float share = armsAnimator->normalizedTime();
  if (isUprightWithin(kPullTilt) && share > kPullFrom && share < kPullUntil) {
    const int side = lastPunchRight_ ? 1 : 0;
    pullAtTarget(*arms_[side], kPull, pullPositions_[side]->position());
  }
  if (claws[0]->isPiercing()) {
    armsAnimator->play(kGrab);
    turnOnArmStrength();
    setSubstate(Fight::Grab);
  }
  // Comes last so that it overrules a grab begun just above.
  if (distanceToTarget > kRunsBeyond || !isTargetWithinReach()) setSubstate(Fight::Enter);
}

// The height is measured from the height reference, not from the searcher, and the limits
// themselves are out of reach. With the reference at 5 m, the target has to be above 3 m and below
// 7 m.
bool Wolverilla::isTargetWithinReach() const {
  const float height = motionTarget->position().y - getHeightReference().position().y;
  return height < kReach.up && height > -kReach.down;
}

void Wolverilla::hideBlades() {
  // Only blades that were shown are put away, so calming down without having fought does not play
  // the hiding.
  if (blades_->isPlaying(kShow)) blades_->play(kHide);
}

void Wolverilla::turnOnArmStrength() {
  jointStrengthControl->apply(grabDrives_);
}

// This is also called at the start and on entering a fight, when no grab came before, so restoring
// has to do no harm to arms that were not stiffened.
void Wolverilla::turnOffArmStrength() {
  jointStrengthControl->restore(grabDrives_);
}

void Wolverilla::calmDown() {
  Primates::calmDown();
  hideBlades();
  turnOffArmStrength();
}

/// Its blades and its claws hurt nothing once it is dead.
void Wolverilla::onDeath() {
  for (const Ref<SharpDamageInflicterMaster>& blade : bladeHits_) destroy(blade->object());
  for (const Ref<ClawHook>& claw : claws) destroy(claw->object());
}

}  // namespace tussle
