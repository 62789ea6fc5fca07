/*
 * Equips a human with an axe and a shield and supplies the blows for the shared melee routine. The
 * routine gets its distances and poses from one constant, while strike() decides when a blow
 * starts and beginSlash() draws which. The drawn number and the time since the blow began are kept
 * between steps, because the spin needs its torque renewed in each step.
 */
#include "units/humans/CrixusTheGaul.h"

#include <array>

#include "units/framework/families/HumanTraits.h"
#include "units/framework/kit/Rig.h"
#include "weapons/hand/DetachablePieces.h"

namespace tussle {
namespace {

constexpr UnitTraits kTraits = humanTraits(humans::kCrixusTheGaul);

constexpr std::string_view kPrepare = "ArmsAttackPrepare";
constexpr Humans::Approach kApproach{.run = {.speed = 4},
                                     .walk = {.speed = 1},
                                     .chargePoise = {.arms = kPrepare, .head = "HeadIdle"},
                                     .strikePoise = {.arms = kPrepare},
                                     .entryTilt = 0.3f,
                                     .strikeWithin = 2,
                                     .chargeBeyond = 3,
                                     .straightLine = true,
                                     .stiffens = Humans::Stiffens::WhileStriking,
                                     .brace = Humans::Brace{humans::kSteady, 0.35f}};

/// Draws 0 to 2 are the quick blows, and 3 and 4 the spinning one.
constexpr std::array<std::string_view, 5> kSlashes{"ArmsSlash1", "ArmsSlash2", "ArmsSlash3", "ArmsSlash4",
                                                   "ArmsSlash4"};
// Everything from this index on counts as a spin, so new quick blows must go before it in the
// array.
constexpr int kFirstSpin = 3;
/// A target this far below the searcher gets only quick blows.
constexpr float kLowTarget = 0.5f;
constexpr float kSlashTilt = 0.4f;
constexpr float kQuickWait = 0.6f;
constexpr float kSpinWait = 1;
constexpr float kSpinTime = 0.5f;
/// About the lower spine's own up axis.
constexpr float kSpinTorque = 1000;

/// Per blow: his low blows fell men as well as hurt them, so it takes eight to kill a legionnaire.
constexpr float kAxeDamage = 28;
constexpr float kAxeMass = 0.4f;
constexpr float kShieldMass = 0.5f;

}  // namespace

CrixusTheGaul::CrixusTheGaul() : Humans(kTraits) {}

void CrixusTheGaul::link(Rig& rig) {
  Humans::link(rig);
  auto& axe = addPiece<Sword>(rig.object("axe"), kAxeMass, &rig.get<Collider>("axeBody"));
  axe.damagingParts = rig.object("axeEdge");
  // The edge is switched on once here, and no blow in this class switches it on or off.
  axe.damagingParts->setActive(true);
  addBlade(*axe.damagingParts, rig.body("handR"), kAxeDamage);
  addPiece<Shield>(rig.object("shield"), kShieldMass);
  rig.requireStates("arms", {kPrepare});
  rig.requireStates("arms", kSlashes);
}

void CrixusTheGaul::processFightState() {
  fightInMelee(kApproach);
}

void CrixusTheGaul::strike() {
  // When he leans too far the blow waits, though the cooldown is over; the time of the last blow
  // still runs on below.
  if (nextTimeToSlash_.isOver() && isUprightWithin(kSlashTilt)) beginSlash();
  slashTime_ += deltaTime();
  if (slashTime_ < kSpinTime && slashType_ >= kFirstSpin) mainRigidBody->addRelativeTorque(kUp * kSpinTorque);
}

void CrixusTheGaul::beginSlash() {
  const bool isLow = motionTarget->position().y <= enemySearcher->position().y - kLowTarget;
  // The upper bound is left out of the draw: a low target gives 0 to 2, any other 0 to 4, so two
  // draws in five spin.
  slashType_ = gameRandom().below(0, isLow ? kFirstSpin : static_cast<int>(kSlashes.size()));
  slashTime_ = 0;
  armsAnimator->play(kSlashes[slashType_]);
  // The wait counts from the start of the blow. A spin is driven for 0.5 s of its 1 s, so the
  // torque ends before the next blow.
  nextTimeToSlash_.start(slashType_ >= kFirstSpin ? kSpinWait : kQuickWait);
}

}  // namespace tussle
