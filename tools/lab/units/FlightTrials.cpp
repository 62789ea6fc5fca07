/*
 * Holds the flying trials, each in a Performer of its own that is given a far goal or a dummy and
 * then run until a condition holds or a time limit passes. The conditions handed to the arena also
 * gather measurements as they are checked, such as the worst height error or the first dive. What
 * is read between two runs describes the moment at which the earlier one ended, so the order of
 * runs and readings matters.
 */
#include "lab/units/FlightTrials.h"

#include <algorithm>

#include "lab/units/Performer.h"
#include "shell/Util.h"
#include "units/beasts/SwarmBug.h"
#include "units/beasts/SwarmBugHive.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/families/Flyer.h"

namespace tussle::lab {
namespace {

constexpr float kLongFlight = 150;
/// The least `Performer::uprightness` of level flight.
constexpr float kLevel = 0.85f;

}  // namespace

Trial takesOff(const Casting& casting) {
  constexpr float kLimit = 3;
  constexpr float kClimb = 3;
  Performer unit(casting);
  unit.orderAway(true, kLongFlight);
  const float start = now();
  // Read before the run, so that the climb counts from where the unit stood: from 1.2 m it must
  // rise above 4.2 m.
  const float standing = unit.mainBody->position().y;
  const bool rose = unit.arena.runUntil([&] { return unit.mainBody->position().y > standing + kClimb; }, kLimit);
  return {.passed = rose && unit.uprightness() > kLevel,
          .figures = {{"seconds", now() - start}, {"uprightness", unit.uprightness()}}};
}

Trial cruises(const Casting& casting) {
  constexpr float kLimit = 30;
  // Metres from the goal.
  constexpr float kTimedFrom = 80;
  constexpr float kTimedTo = 30;
  constexpr float kLargestHeightError = 0.5f;
  constexpr float kLeastShareOfLimit = 0.9f;
  Performer unit(casting);
  const Flyer& flyer = *unit.flyer();
  const Vec3 goal = unit.orderAway(true, kLongFlight);
  const auto left = [&] { return Util::getDistance2D(unit.mainBody->position(), goal); };
  unit.arena.runUntil([&] { return left() < kTimedFrom; }, kLimit);

  const float start = now();
  float heightError = 0;
  const bool crossed = unit.arena.runUntil(
      [&] {
        // Keeps the worst error of the timed stretch alone; the climb before it and the landing
        // after it do not count.
        heightError = std::max(heightError, std::abs(unit.mainBody->position().y - flyer.getCruisingAltitude()));
        return left() < kTimedTo;
      },
      kLimit);
  // The stretch is 80 - 30 = 50 m long. With a speed limit of 20 m/s the unit needs 18 m/s, so it
  // may take about 2.8 s. A unit that runs out of time gets 0.
  const float speed = crossed ? (kTimedFrom - kTimedTo) / (now() - start) : 0;
  const float height = unit.mainBody->position().y;
  // Must be read before the next run, which ends with the unit landed.
  const bool wasHigh = flyer.isAirborne();

  const float descent = now();
  const bool landed = unit.arena.runUntil([&] { return flyer.mode == flyer.defaultIdleState; }, kLimit);
  // Uprightness is judged here after the landing run, not in mid-flight.
  return {.passed = wasHigh && heightError < kLargestHeightError &&
                    speed >= kLeastShareOfLimit * flyer.runSpeedLimit() && landed && unit.uprightness() > kLevel,
          .figures = {{"height", height},
                      {"heightError", heightError},
                      {"speed", speed},
                      {"landingSeconds", now() - descent},
                      {"left", left()}}};
}

Trial swoops(const Casting& casting) {
  constexpr float kLimit = 30;
  constexpr float kDummyToughness = 100;
  // Metres.
  constexpr float kAbove = 4;
  constexpr float kClosePass = 2.5f;
  constexpr float kLeastShareOfLimit = 0.7f;
  Performer unit(casting);
  const Vec3 target = unit.faceDummy(unit.targetHeights().front(), kDummyToughness).getHeightReferencePos();
  // Small units keep the full distances, while larger ones get more room: at scale 2 a unit must
  // rise 8 m above the target and pass within 5 m of it.
  const float size = std::max(1.f, casting.scale);
  const auto isAbove = [&] { return unit.mainBody->position().y > target.y + kAbove * size; };
  const auto isClose = [&] { return distance(unit.mainBody->position(), target) < kClosePass * size; };

  // The close pass counts only after the unit has been above, and each run has its own 30 s.
  const bool cameDown = unit.arena.runUntil(isAbove, kLimit) && unit.arena.runUntil(isClose, kLimit);
  // Taken as the pass ends the run, before the climb changes it.
  const float speed = length(unit.flyer()->mainRigidBody->velocity());
  const float pass = now();
  const bool climbed = unit.arena.runUntil(isAbove, kLimit);
  return {.passed = cameDown && climbed && speed >= kLeastShareOfLimit * unit.flyer()->runSpeedLimit(),
          .figures = {{"seconds", pass}, {"speed", speed}, {"climbSeconds", now() - pass}}};
}

Trial swarms(const Casting& casting) {
  constexpr float kLimit = 40;
  /// Metres above the ground that a bug in flight reaches.
  constexpr float kAirborne = 2;
  Performer unit(casting);
  const IAnimal& dummy = unit.faceDummy(unit.targetHeights().front());
  // The hive dies as the battle starts; its bugs fight on.
  const auto bugs = dynamic_cast<const SwarmBugHive&>(*unit.animal).bugs();
  const Ref<IDamageTakerProcessor> health = dummy.damageProcessorScript;
  float highest = 0;
  float firstDive = 0;
  const auto isIn = [&](SwarmBug::Fight move) {
    return std::ranges::any_of(bugs, [&](const Ref<SwarmBug>& bug) {
      // A sub-state is compared with the fight moves only while the bug is fighting.
      return bug && bug->mode == AIMode::FIGHT && bug->subState == static_cast<int>(move);
    });
  };
  bool hovered = false;
  const bool bitten = unit.arena.runUntil(
      [&] {
        for (const Ref<SwarmBug>& bug : bugs) {
          if (bug) highest = std::max(highest, bug->getHeightReferencePos().y);
        }
        // Stays true once seen, since the bugs may have left off hovering by the time one bites.
        hovered = hovered || isIn(SwarmBug::Fight::Hover);
        // Zero stands for no dive yet, and until one is seen, lost health does not end the run.
        if (firstDive == 0 && isIn(SwarmBug::Fight::Dive)) firstDive = now();
        return firstDive > 0 && health->health < health->actualInitHealth;
      },
      kLimit);
  return {.passed = highest > kAirborne && hovered && bitten,
          .figures = {{"highest", highest},
                      {"firstDive", firstDive},
                      {"seconds", now()},
                      {"damage", health->actualInitHealth - health->health}}};
}

}  // namespace tussle::lab
