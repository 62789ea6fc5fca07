#include "creations/parts/PlasmaHead.h"

#include "engine/animation/Animator.h"
#include "engine/core/ProcessState.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/EnemySearcher.h"
#include "weapons/mounted/Swivel.h"

namespace tussle {
namespace {

constexpr std::string_view kIdle = "HeadIdle";
constexpr std::string_view kShootBeam = "HeadShootBeam";
constexpr float kToBeam = 0.1f;
constexpr float kFromBeam = 0.4f;

/// Metres from the mouth to the enemy within which it fires, whatever the scale.
constexpr float kRange = 45;
/// Seconds.
constexpr RandomRange kFirstBurst{0, 0.5f};
constexpr RandomRange kRest{2.4f, 3};
/// Radians from the snout, and radians a second.
constexpr Swivel kSwivel{.widest = 0.2f, .rate = 2};
/// Enemies lighter than this are aimed at their middle.
constexpr float kSmallEnemy = 60;

AttackCall::Turns plasmaHeadTurns;
const OnRestart forgetTurns([] { plasmaHeadTurns = {}; });

}  // namespace

PlasmaHead::PlasmaHead(const BiteValues& values, const Color& glow)
    : BitingHead(values, "creatorPlasmaJaws_attack", plasmaHeadTurns), glow_(glow) {}

void PlasmaHead::link(const Rig& rig) {
  BitingHead::link(rig);
  rig.requireStates("head", {kShootBeam});
  beamRest_ = rig.object("beamInitDir");
  beam_ = beamRest_->addChild("Beam");
  emitter_.build(object(), *beam_, glow_, *this, kRest);
}

void PlasmaHead::activateExtra() {
  BitingHead::activateExtra();
  emitter_.activate(kFirstBurst);
}

void PlasmaHead::seek(const Vec3& target) {
  kSwivel.turn(*beam_, *beamRest_, enemySearcherScript->getTargetPoint(kSmallEnemy).position());
  if (!emitter_.isReady() || distance(target, beam_->position()) >= kRange) return;
  headAnimator().crossFade(kShootBeam, kToBeam);
  emitter_.startBurst();
}

void PlasmaHead::process() {
  BitingHead::process();
  const bool hasEnemy = enemySearcherScript->closestEnemy && enemySearcherScript->closestDamagePoint;
  // What it holds in its jaws it burns as it shakes it.
  if (hasEnemy && state() == State::Holding && emitter_.isReady()) emitter_.startBurst();
  if (emitter_.isFiring()) emitter_.burn(hasEnemy, scale1D());
  if (!emitter_.isFiring() && headAnimator().isPlaying(kShootBeam)) headAnimator().crossFade(kIdle, kFromBeam);
}

void PlasmaHead::deactivateExtra() {
  emitter_.stop();
}

}  // namespace tussle
