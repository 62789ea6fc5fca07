/*
 * Plays one blow at a time from a row of timed values. `begin` copies the limbs and starts the
 * clock, and each `step` advances it and sets drives, triggers and forces by the windows that hold
 * at that moment. `end` puts drives and triggers back, and runs by itself once the duration is
 * over. Only a pointer to the `TimedStrike` is kept, so the row must outlive the blow.
 */
#include "units/framework/moves/TimedStrike.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "units/framework/body/JointStrengthControl.h"

namespace tussle {

void Striker::begin(const TimedStrike& strike, std::span<const StrikingLimb> limbs, Component& owner) {
  end();
  strike_ = &strike;
  limbCount_ = std::min(limbs.size(), kMostLimbs);
  std::copy_n(limbs.begin(), limbCount_, limbs_.begin());
  elapsed_ = 0;
  if (!strike.opens) return;
  // The timer acts only if its number is still current. The first blow is 1, its end makes the
  // count 2 and the next blow is 3, so a late timer of blow 1 cannot shut the triggers of blow 3.
  const int blow = ++blow_;
  owner.after(seconds(strike.opens->to), [this, blow] {
    if (blow == blow_) setTriggers(false);
  });
}

bool Striker::step(const std::optional<Vec3>& target) {
  if (!strike_) return false;
  elapsed_ += deltaTime();
  const TimedStrike& strike = *strike_;
  if (elapsed_ > strike.duration) {
    end();
    return false;
  }
  for (const Ref<RigidBody>& foot : feet) {
    if (foot && strike.feetDown > 0) foot->addForce(kDown * strike.feetDown);
  }
  if (strike.stiffens) setDrives(strike.stiffens->holds(elapsed_));
  if (strike.softens) setDrives(!strike.softens->holds(elapsed_));
  if (strike.opens) setTriggers(strike.opens->holds(elapsed_));
  for (const Pull& pull : strike.pulls) {
    if ((!target && !pull.along) || !pull.window.holds(elapsed_)) continue;
    for (const StrikingLimb& limb : std::span(limbs_).first(limbCount_)) {
      if (!limb.body) continue;
      const Vec3 from = limb.pullPoint ? limb.pullPoint->position() : limb.body->position();
      // `pushPoint` wins, then the point of aim, then the body's position. A force off the centre
      // of mass also turns the limb.
      const Vec3 at = limb.pushPoint ? limb.pushPoint->position() : limb.pushesAtPoint ? from : limb.body->position();
      const Vec3 way = pull.along ? *pull.along : normalized(*target - from);
      limb.body->addForceAtPosition(way * pull.force, at);
    }
  }
  return true;
}

void Striker::end() {
  if (!strike_) return;
  // Blows that leave the drives alone have nothing to restore.
  if (strike_->stiffens || strike_->softens) setDrives(false);
  setTriggers(false);
  strike_ = nullptr;
  ++blow_;
}

void Striker::setTriggers(bool open) const {
  for (const StrikingLimb& limb : std::span(limbs_).first(limbCount_)) {
    if (limb.trigger) limb.trigger->setEnabled(open);
  }
}

void Striker::setDrives(bool stiff) const {
  if (!strength) return;
  for (const StrikingLimb& limb : std::span(limbs_).first(limbCount_)) {
    if (!limb.drive) continue;
    stiff ? strength->apply(*limb.drive) : strength->restore(*limb.drive);
  }
}

}  // namespace tussle
