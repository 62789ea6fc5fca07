/*
 * Sets up a charging mammal from constant tables and adds one behaviour in code, an optional spike
 * mount. Linking looks for the mount, and the charge hook then uses it on each call while the
 * enemy is near.
 */
#include "units/beasts/Rhino.h"

#include "units/framework/families/MammalTraits.h"
#include "units/framework/kit/Rig.h"
#include "weapons/mounted/SteelRhinoSpike.h"

namespace tussle {
namespace {

constexpr Pace kWalk{.speed = 2};
constexpr Pace kRun{.speed = 2.5f};
constexpr Balancing kWalkBalance{1000, 1000, 7, 7};

constexpr UnitTraits kTraits{
    .vitals = {.health = 750},
    .offGroundHeight = 3.5f,
    .orderSpacing = 2,
    .mainTurnLimit = kMammalTurnLimit,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = kWalkBalance},
                   .walk = {.balance = kWalkBalance, .steer = {1000, 2}},
                   .run = {.balance = {1200, 1200, 10, 10}, .steer = {2000, 7}, .drive = {1000, 700, 6}},
                   .recovery = {.force = 2500, .speed = 5}},
    .stances = kOlderMammalStances,
    .idling = kOlderMammalIdling,
    .search = kOlderMammalSearch,
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 4, .arrival = 0.5f, .floor = Floor{0, 2.5f}, .vicinity = 5},
    .voice = {.idle = {"rhino_idle", {3, 6}}, .attack = {"rhino_attack", {2, 4}}, .holdsAtCrowd = true},
};
/// One hook in three is the straight toss.
constexpr Mammals::Frame kFrame{
    .charge = Mammals::Charge{
        .run = kRun, .reach = 2, .hooks = {"HeadAttack", "HeadAttack2", "HeadAttack2"}, .redraw = RandomRange{2, 4}}};

/// Metres from the enemy searcher.
constexpr float kSpikesReach = 5;

}  // namespace

Rhino::Rhino() : Mammals(kTraits, kFrame) {}

void Rhino::link(Rig& rig) {
  // The family links first, so that the mount receives a unit that is already linked.
  Mammals::link(rig);
  spikes_ = SteelRhinoSpike::mount(rig, *this);
}

void Rhino::whileCharging(float reach) {
  // The spikes reach further than the horn, whose reach is 2: at 4 m they strike while the hooks
  // still wait, and at exactly 5 m they don't. The target is read unchecked, so call this only
  // with one set.
  if (reach < kSpikesReach && spikes_) spikes_->spikeHit(motionTarget->position());
}

}  // namespace tussle
