/*
 * Drives an ape whose fight has two substates. Entering sets running legs with attacking arms and
 * passes on to the second, which from then on picks only the arm animation and its speed by the
 * distance to the target, so the legs keep the stance they were given. Linking names the arm
 * states that the fight plays.
 */
#include "units/primates/BerserkerGorilla.h"

#include "units/framework/families/PrimateTraits.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr Balancing kBalance = Balancing::even(300, 3);
// Shared by the search and by orders, so a change here alters both.
constexpr Pace kWalk{.speed = 2};

constexpr UnitTraits kTraits{
    .vitals = {.health = 350, .deathDrag = kApeDeathDrag},
    .offGroundHeight = 3,
    .mainTurnLimit = 25,
    .chestTurnLimit = 25,
    .locomotion = {.tilt = kApeTilt,
                   .idle = {.balance = Balancing::even(250, 3)},
                   .walk = {.balance = kBalance, .steer = {70, 5}},
                   .run = {.balance = kBalance, .steer = {70, 5}, .drive = {200, 100, 4}},
                   .recovery = {.force = 500, .speed = 10, .pullUp = 250}},
    .stances = {.idle = kApeStances.idle, .walk = kApeStances.walk, .run = {"LegsRun", "HandsRun"}},
    .idling = kApeIdling,
    .search = {.offset = {2, 4},
               .walk = kWalk,
               .arrival = 0.5f,
               .pause = {3, 6},
               .glances = Glances{.period = {1, 2.5f}},
               .headSpeed = 2,
               .slowDown = {.within = 1.5f, .slope = 1, .base = 0.5f}},
    .orders = {.run = {.speed = 2},
               .walk = kWalk,
               .walkWithin = 2,
               .arrival = 0.5f,
               .floor = Floor{0, 2},
               .vicinity = 4,
               .waitUntilUpright = kApeTilt},
    .voice = kApeVoice,
};
constexpr Primates::Frame kFrame{.callsOutOnLoss = true};

constexpr Pace kCharge{.speed = 2};
constexpr std::string_view kRunAttack = "HandsRunAttack";
constexpr float kHeadFade = 0.2f;

// Metres to the target. Between the two the arms keep what they do.
constexpr float kPunchWithin = 2;
// At 2.5 m neither branch of engage applies, so a target wavering about one limit does not flip
// the arms between punch and charge.
constexpr float kChargeBeyond = 3;
/// From the target at the searcher's height down to 0.8 m below it, and lower.
constexpr Primates::HeightBands kBands{.edges = {0.45f, 0.8f}, .count = 2};
// Indexed by the target's band, so the order runs from high to low, with one entry more than the
// two edges.
constexpr std::array<std::string_view, 3> kPunches{"HandsPunchSideways", "HandsPunchSidewaysLow",
                                                   "HandsPunchSidewaysVeryLow"};

}  // namespace

BerserkerGorilla::BerserkerGorilla() : Primates(kTraits, kFrame) {}

void BerserkerGorilla::link(Rig& rig) {
  Primates::link(rig);
  rig.requireStates("arms", kPunches);
  rig.requireStates("arms", {kRunAttack});
}

void BerserkerGorilla::fight(int move) {
  if (static_cast<Fight>(move) != Fight::Enter) return engage();
  // Takes the legs of the normal run stance but swaps its arms for the run attack.
  takeStance(ActivityMode::RUN, {kTraits.stances.run.legs, kRunAttack}, kCharge.fade, kCharge.speed, kCharge.speed);
  restHead(kHeadFade, 0);
  setSubstate(Fight::Engage);
}

/// A new punch waits until the arms have played out what they do; the same one is never started again.
void BerserkerGorilla::engage() {
  if (distanceToTarget < kPunchWithin) {
    armsAnimator->speed = 1;
    const std::string_view punch = kPunches[targetBand(kBands)];
    if (!armsAnimator->isPlaying(punch) && hasArmsPlayedOut()) armsAnimator->play(punch);
  } else if (distanceToTarget > kChargeBeyond && !armsAnimator->isPlaying(kRunAttack)) {
    // Unlike a punch, this does not wait for the arms to play out: a punch under way is cut off
    // once the target is beyond 3 m.
    armsAnimator->play(kRunAttack);
    // Punching set the arms to speed 1, so they must take up the legs' pace again.
    armsAnimator->speed = legsAnimator->speed;
  }
}

}  // namespace tussle
