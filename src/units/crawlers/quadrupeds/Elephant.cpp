/*
 * Sets up a heavy four-legged charger on top of Quadripeds, which gets the traits, balancing and
 * butt below through the constructor. link() adds a missile launcher if the rig has the parts for
 * one, and headAttack() fires it alongside the butt. gait() takes the base's forces and lowers the
 * steering speed while no navigation agent is at work.
 */
#include "units/crawlers/quadrupeds/Elephant.h"

#include "engine/navigation/NavAgent.h"
#include "units/framework/families/QuadripedTraits.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/Pathfinding.h"
#include "weapons/mounted/MissileLauncher.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 1.5f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 1600, .deathDrag = 50},
    .offGroundHeight = 4.5f,
    .orderSpacing = 3,
    .mainTurnLimit = kQuadripedTurnLimit,
    .stances = {.idle = {"Idle", "Idle"},
                .walk = {"Walk", "Walk"},
                .run = {"Walk", "FrontRun"},
                .head = kQuadripedStances.head},
    .idling = kQuadripedIdling,
    .search = {.offset = {3, 5},
               .walk = kWalk,
               .arrival = 0.5f,
               .pause = {2, 5},
               .glances = Glances{.period = {1, 3}, .fade = 1},
               .headSpeed = 2,
               .slowDown = {.within = 2, .slope = 0.25f, .base = 1}},
    .orders =
        {.run = {.speed = 3.5f}, .walk = kWalk, .walkWithin = 3, .arrival = 0.5f, .floor = Floor{-1, 4}, .vicinity = 5},
    .voice = {.idle = {"elephant_idle", {3, 7}, 15}, .attack = {"elephant_attack", {3, 5}, 15}, .holdsAtCrowd = true},
};
// Shared by standing and walking; the run balances with 15'000 and 7 instead.
constexpr FixedBalancing kStanding{10'000, 5};
constexpr QuadripedLocomotion kLocomotion{
    .upright = {0.4f, 0.4f},
    .idle = {.sideways = kStanding, .front = kStanding, .forwardAngleMax = 0.3f},
    .walk = {.sideways = kStanding, .front = kStanding, .steer = {15'000, 1.5f}, .forwardAngleMax = 0.3f},
    .run = {.sideways = {15'000, 7},
            .front = {15'000, 7},
            .steer = {15'000, 3},
            .turnBalancing = 4000,
            .forwardAngleMax = 0.3f},
    .recovery = {12'000, 3},
    .getUpWait = {4, 6},
    .shortestGetUp = 1,
    .leansIntoRun = false,
};
/// Its steering is this much slower without a path to follow.
constexpr float kWalkSteerWithoutAgent = 1;
constexpr float kRunSteerWithoutAgent = 2.5f;

constexpr Butt kButt{.within = 4,
                     .inAStraightLine = true,
                     .period = RandomRange{2, 4},
                     .fade = 0.5f,
                     .states = {"HeadAttack", "HeadAttack2"}};
/// Metres, in a straight line, within which it fires its missiles.
constexpr float kFiresWithin = 30;

}  // namespace

Elephant::Elephant() : Quadripeds(kTraits, kLocomotion, kButt) {}

void Elephant::link(Rig& rig) {
  Quadripeds::link(rig);
  // This one part decides whether the elephant is armed. Once it is found, all six launcher parts,
  // three to a side, are looked up by name.
  if (!rig.findObject("launcherGunR")) return;
  missileLauncher = object().add<MissileLauncher>();
  missileLauncher->animalScript = *this;
  for (const char side : {'R', 'L'}) {
    const auto part = [&](std::string_view name) { return Ref(rig.object(std::string(name) + side)); };
    // Index 0 is the right gun and 1 the left. The names are built from part and side, as in
    // "launcherTurner" + 'R'.
    missileLauncher->guns[side == 'R' ? 0 : 1] = {part("launcherTurner"), part("launcherGun"), part("launcherMuzzle")};
  }
}

bool Elephant::isAgentOn() const {
  // An agent that exists but is switched off counts as none. The tests run from the outside in, as
  // each link may be empty.
  return pathFindingScript && pathFindingScript->navMeshAgent && pathFindingScript->navMeshAgent->isEnabled();
}

QuadripedGait Elephant::gait() const {
  QuadripedGait forces = Quadripeds::gait();
  if (isAgentOn()) return forces;
  // Only the speed changes, from 1.5 to 1 here and from 3 to 2.5 in the run; the steering force
  // stays as the base gave it. In other modes the base's gait passes through untouched.
  if (activityMode == ActivityMode::WALK) forces.steer.speed = kWalkSteerWithoutAgent;
  if (activityMode == ActivityMode::RUN) forces.steer.speed = kRunSteerWithoutAgent;
  return forces;
}

void Elephant::headAttack() {
  butt();
  // The launcher's range of 30 m is far wider than the butt's 4 m, so missiles can fly long before
  // the head can reach. No pause between shots is kept here, and motionTarget must be set by now.
  if (missileLauncher && buttDistance() < kFiresWithin) missileLauncher->shoot(*motionTarget);
}

}  // namespace tussle
