// What a `RagdollAnimal` does outside the fight: it idles, wanders in search of an enemy, and obeys orders.

#include "shell/Util.h"
#include "units/framework/behaviour/RagdollAnimal.h"

namespace tussle {
namespace {

// Each of these begins at 1, the sub-state in which a mode is entered.
enum class IdleStep { Enter = 1, Stand };
enum class SearchStep { Enter = 1, ChoosePoint, Walk, Pause };
enum class OrderStep { Enter = 1, Travel, WalkIn };

// Seconds after which a unit gives up a point that it cannot reach.
constexpr float kLongestWanderLeg = 10;
constexpr float kLongestWalkIn = 5;
constexpr float kLongestInVicinity = 6;

}  // namespace

void RagdollAnimal::processIdleState() {
  if (subStateAs<IdleStep>() == IdleStep::Enter) {
    idleInit(traits_.idling.fade);
    calmDown();
    setSubstate(IdleStep::Stand);
  }
  lookOut(traits_.idling.glances);
}

// Goes from the entry into a pause, then round from choosing a point to walking to pausing, until
// an enemy or another mode ends it.
void RagdollAnimal::processEnemySearchState() {
  const Search& search = traits_.search;
  switch (subStateAs<SearchStep>()) {
    case SearchStep::Enter:
      if (search.headSpeed != 1) headAnimator->speed = search.headSpeed;
      idleInit(search.entryFade);
      calmDown();
      pauseSearch(search.firstPause);
      break;
    case SearchStep::ChoosePoint: chooseWanderPoint(); break;
    case SearchStep::Walk: walkToWanderPoint(); break;
    case SearchStep::Pause:
      if (searchPause_.isOver()) setSubstate(SearchStep::ChoosePoint);
      break;
  }
  if (hasEnemy() && search.headSpeed != 1) headAnimator->speed = 1;
  // This comes last because sighting an enemy changes the mode: a search step taken afterwards
  // could write its own sub-state over the fight's.
  lookOut(search.glances.value_or(traits_.idling.glances));
}

void RagdollAnimal::lookOut(const Glances& glances) {
  if (hasEnemy()) onEnemySighted();
  if (glances.period.max > 0 && nextGlance_.isOver()) {
    nextGlance_.start(glances.period.draw());
    headAnimator->crossFade(gameRandom().pick(traits_.stances.head), glances.fade);
  }
  if (traits_.idling.voiced) voice->processIdleSounds();
}

void RagdollAnimal::onEnemySighted() {
  if (traits_.idling.aimsOnSight) overrideMotionTarget(enemySearcher->getClosestDamagePointPosition());
  enterMode(AIMode::FIGHT);
}

void RagdollAnimal::pauseSearch(const RandomRange& pause) {
  searchPause_.start(pause.draw());
  setSubstate(SearchStep::Pause);
}

std::array<Vec3, 2> RagdollAnimal::wanderAxes() const {
  const Object& body = mainRigidBody->object();
  return {horizontal(body.right()), horizontal(body.forward())};
}

void RagdollAnimal::chooseWanderPoint() {
  const Search& search = traits_.search;
  Vec3 point = mainRigidBody->position();
  for (const Vec3& axis : wanderAxes()) {
    // Each axis has its own draw and its own sign: on a level body, 3 m to the right and 4 m
    // behind give a point 5 m away.
    const float offset = search.offset.draw();
    point += axis * offset * Util::negOrPos();
  }
  overrideMotionTarget(point);
  walkInit(search.walk.fade, search.walk.speed);
  timeWalking_ = 0;
  setSubstate(SearchStep::Walk);
}

void RagdollAnimal::walkToWanderPoint() {
  const Search& search = traits_.search;
  const float left = Util::getDistance2D(mainRigidBody->position(), motionTarget->position());
  timeWalking_ += deltaTime();
  // The time limit frees a unit whose way is blocked. Giving up is treated like arriving: it
  // pauses, then chooses another point.
  if (left < search.arrival || timeWalking_ > kLongestWanderLeg) {
    idleInit(search.stopFade);
    pauseSearch(search.pause);
  } else if (left < search.slowDown.within) {
    // With a base of 0.4 and a slope of 0.2 the limbs play at rate 0.8 from two metres away. A
    // `within` of 0 never leads here, as no distance is below it.
    setLimbsSpeed(search.slowDown.base + search.slowDown.slope * left);
  }
}

bool RagdollAnimal::isReadyForOrders() const {
  const auto& tilt = traits_.orders.waitUntilUpright;
  return !tilt || isStable(*mainRigidBody, *tilt);
}

bool RagdollAnimal::beginOrder() {
  // Until the unit is ready its sub-state stays at the entry, so the next step asks again.
  if (!isReadyForOrders()) return false;
  const Orders& orders = traits_.orders;
  if (orders.headFade) restHead(*orders.headFade);
  timeWalking_ = 0;
  setSubstate(OrderStep::Travel);
  return true;
}

bool RagdollAnimal::isNearDestination(float reach) const {
  const Orders& orders = traits_.orders;
  const Vec3 way = motionTarget->position() - mainRigidBody->position();
  // The comparison is strict, so a reach of 0 never holds. That is how a `walkWithin` or a
  // `vicinity` of 0 switches its part off.
  return length(orders.straightLine ? way : horizontal(way)) < reach &&
         (!orders.floor || isTargetOnFloor(*orders.floor));
}

void RagdollAnimal::processForcedRunToDestinationState() {
  const Orders& orders = traits_.orders;
  switch (subStateAs<OrderStep>()) {
    case OrderStep::Enter:
      if (!beginOrder()) return;
      runInit(orders.run.fade, orders.run.speed);
      calmDown();
      break;
    case OrderStep::Travel:
      // Asked before the arrival, so where `walkWithin` exceeds `arrival` the run ends by way of
      // the walk. The running itself has no time limit.
      if (isNearDestination(orders.walkWithin)) {
        walkInit(orders.walk.fade, orders.walk.speed);
        setSubstate(OrderStep::WalkIn);
      } else if (isNearDestination(orders.arrival)) {
        enterMode(defaultIdleState);
      }
      break;
    case OrderStep::WalkIn:
      // Counts from 0, since `beginOrder` cleared it and the running stretch adds nothing.
      timeWalking_ += deltaTime();
      if (isNearDestination(orders.arrival) || timeWalking_ > kLongestWalkIn) enterMode(defaultIdleState);
      break;
  }
}

void RagdollAnimal::processForcedWalkToDestinationState() {
  const Orders& orders = traits_.orders;
  if (subStateAs<OrderStep>() == OrderStep::Enter) {
    if (!beginOrder()) return;
    walkInit(orders.walk.fade, orders.walk.speed);
    calmDown();
    return;
  }
  // Time counts only inside the vicinity, and leaving it does not clear the count: 4 s inside, a
  // detour and a little over 2 s more inside end the order.
  if (isNearDestination(orders.vicinity)) timeWalking_ += deltaTime();
  if (isNearDestination(orders.arrival) || timeWalking_ > kLongestInVicinity) enterMode(defaultIdleState);
}

}  // namespace tussle
