#include <array>

#include "engine/physics/Collider.h"
#include "units/framework/families/Mammals.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"

// The bite of the mammals that bite.
namespace tussle {
namespace {

constexpr std::string_view kHeadShake = "HeadShake";
constexpr float kJawFade = 0.2f;

/// The head attack for a target more than this many metres above or below the searcher.
struct HeightBand {
  float beyond;
  std::string_view state;
};
constexpr std::array<HeightBand, 2> kAbove{{{0.5f, "HeadAttackUp2"}, {0.25f, "HeadAttackUp"}}};
constexpr std::array<HeightBand, 2> kBelow{{{0.5f, "HeadAttackDown2"}, {0.25f, "HeadAttackDown"}}};
constexpr std::string_view kHeadLevel = "Idle";

/// Degrees from where its clips hold the head that it may turn it, and a second that it turns it by.
constexpr float kHeadReach = 60;
constexpr float kHeadTurnRate = 180;

}  // namespace

/// Strictly beyond each band, so that a target exactly 0.5 m up takes the lower of the two.
std::string_view Mammals::headAttackFor(float rise) {
  for (const auto& band : kAbove) {
    if (rise > band.beyond) return band.state;
  }
  for (const auto& band : kBelow) {
    if (rise < -band.beyond) return band.state;
  }
  return kHeadLevel;
}

void Mammals::linkBite(Rig& rig, const Bite& bite) {
  jawBite_ = rig.get<ClawHook>("jawBite");
  headReference_ = rig.reference("head");
  jawAnimator_ = rig.animator("jaw");
  biteDrives_ = rig.driveProfile("bite");
  rig.requireStates("jaw", {bite.jawAtRest, bite.jawOpen});
  rig.requireStates("head", {kHeadShake});
  rig.requireStance(bite.holding);
  if (!bite.aimsHeadByHeight) return;
  for (const auto& band : kAbove) rig.requireStates("head", {band.state});
  for (const auto& band : kBelow) rig.requireStates("head", {band.state});
}

/// A bite that ends, or whose bitten part is gone, leads to a new run-up; the jaw may catch at any time but in a bite.
void Mammals::bite(const Bite& bite) {
  switch (subStateAs<Biting>()) {
    case Biting::Enter: runUp(bite); break;
    case Biting::Charge: aimHeadAt(motionTarget->position()); break;
    case Biting::Bite:
      if (jawBite_->isPiercing() && jawBite_->getPiercedCollider()) {
        aimHeadAt(jawBite_->getPiercedCollider()->bounds().center());
      } else {
        setSubstate(Biting::Enter);
      }
      break;
  }
  if (subStateAs<Biting>() != Biting::Bite && jawBite_->isPiercing()) {
    biteInit(bite, bite.run.fade);
    headAnimator->crossFade(kHeadShake, bite.run.fade);
    setSubstate(Biting::Bite);
  }
  if (!trackEnemy()) {
    setSubstate(Biting::Enter);
    restHead(bite.run.fade);
    leaveFight();
    return;
  }
  voice->processAttackSounds();
}

void Mammals::runUp(const Bite& bite) {
  runInit(bite.run.fade, bite.run.speed);
  if (bite.aimsHeadByHeight) {
    headAnimator->crossFade(headAttackFor(motionTarget->position().y - enemySearcher->position().y), bite.run.fade);
  }
  jawAnimator_->crossFade(bite.jawOpen, kJawFade);
  setSubstate(Biting::Charge);
}

/// From where its clips hold the head, so far as it may turn.
void Mammals::aimHeadAt(const Vec3& point) {
  const Vec3 toPoint = point - headReference_->position();
  if (length(toPoint) == 0) return;
  headAim_ = fromToRotation(headReference_->rotation() * kForward, normalized(toPoint));
  const float angle = angleBetween(Quat{}, headAim_);
  if (angle > kHeadReach) headAim_ = blend(Quat{}, headAim_, kHeadReach / angle);
}

/// After the clips have posed the head, and before its joints copy it.
void Mammals::extraFixedUpdateProcessing() {
  if (frame_.bite) turnHead();
}

void Mammals::turnHead() {
  headTurn_ = rotateTowards(headTurn_, headAim_, kHeadTurnRate * deltaTime());
  if (angleBetween(Quat{}, headTurn_) > 0) headReference_->setRotation(headTurn_ * headReference_->rotation());
}

/// It stands still, held by what it bites, its weight back as it stands, its neck and head stiff and limp where its
/// `bite` profile says.
void Mammals::biteInit(const Bite& bite, float crossPhade) {
  calmDown();
  jointStrengthControl->apply(biteDrives_);
  stiffenForAttack();
  takeStance(ActivityMode::BITING, bite.holding, crossPhade, 1, 1);
  if (frame_.leansIntoRun) shiftWeight(normalCOG_);
}

}  // namespace tussle
