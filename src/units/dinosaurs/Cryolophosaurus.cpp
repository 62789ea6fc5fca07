/*
 * Drives a theropod's fight as a state machine: fight() gets the number of the current move and
 * runs one step of its handler. Running in and lunging alternate until the jaws pierce something.
 * From then on choose() draws one holding move after another, and each hands back to it through
 * endHoldWhen(). Once the bite is gone, choose() returns to the opening states. The moves share
 * timeInState, which lunge() and jump() count up, while the walking and backward moves count down
 * from a drawn length.
 */
#include "units/dinosaurs/Cryolophosaurus.h"

#include <algorithm>

#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

// Standing and walking share this balance; the run brings its own.
constexpr Balancing kIdleBalance{3000, 2500, 10, 7};
constexpr Pace kWalk{.speed = 1.6f, .fade = 0.5f};
constexpr Pace kRun{.speed = 4, .fade = 0.2f};

constexpr UnitTraits kTraits{
    .vitals = {.health = 800},
    .offGroundHeight = 4,
    .orderSpacing = 2,
    .mainTurnLimit = 15,
    .chestTurnLimit = 15,
    .locomotion = {.tilt = Dinosaur::kUsualTilt,
                   .idle = {.balance = kIdleBalance},
                   .walk = {.balance = kIdleBalance, .steer = {2000, 2}},
                   .run = {.balance = {4000, 3500, 10, 10}, .steer = {4000, 4}, .drive = {1200, 500, 6}},
                   .recovery = {.force = 1500, .speed = 5, .stable = {0.2f, 0.2f}}},
    .idling = {.fade = 0.3f, .glances = {.period = {2, 4}}},
    .search = {.offset = {5, 8}, .walk = kWalk, .pause = {6, 9}, .entryFade = 0.3f, .stopFade = 0.3f},
    .orders = {.run = kRun, .walk = kWalk, .walkWithin = 4, .floor = Floor{-1, 3}, .vicinity = 5},
    .voice = {.attack = {"cryolophosaurus_attack", {2, 4}}},
};

constexpr Theropod::Frame kFrame{.entryFade = 0.3f, .leavesBeforeMove = true, .roarsAtEnemy = true};
constexpr Theropod::Shake kStrongTwist{.torque = 20'000, .period = 0.8f, .backFrom = 0.4f, .aboutWorld = true};
constexpr Theropod::Shake kTwist{.torque = 10'000, .period = 0.8f, .backFrom = 0.4f, .aboutWorld = true};

constexpr float kLungeWithin = 4;
constexpr Floor kLungeFloor{1.5f, 3};
constexpr RandomRange kBetweenLunges{0.8f, 1};
constexpr float kHoldFade = 0.2f;

constexpr std::string_view kHeadBite = "HeadBite";
constexpr std::string_view kHeadDown = "HeadDown";
constexpr std::string_view kLegsJump = "LegsJump";
constexpr std::string_view kLegsRunBack = "LegsRunBack";

}  // namespace

Cryolophosaurus::Cryolophosaurus() : Theropod(kTraits, kFrame) {}

void Cryolophosaurus::link(Rig& rig) {
  Theropod::link(rig);
  headPullPos = rig.object("headPullPos");
  // Between them the two lists hold the head and legs states that the moves below play by name.
  rig.requireStates("head", {kHeadBite, kHeadDown});
  rig.requireStates("legs", {kLegsJump, kLegsRunBack});
}

void Cryolophosaurus::fight(int move) {
  switch (static_cast<Fight>(move)) {
    case Fight::Enter: break;
    case Fight::Approach: approach(); break;
    case Fight::Lunge: lunge(); break;
    case Fight::Choose: choose(); break;
    case Fight::WalkInto: walkInto(false); break;
    case Fight::WalkHeadDown: walkInto(true); break;
    case Fight::Jump: jump(); break;
    case Fight::RunBack: runBack(); break;
  }
  // Compares the move that came in, not the state its handler may just have set, so a catch in a
  // move numbered below Choose (1000) overrides the handler's choice. The holding moves are left
  // out because they notice a lost bite themselves, and a hold under way would otherwise be
  // restarted in every step.
  if (move < static_cast<int>(Fight::Choose) && jawBite->isPiercing()) setSubstate(Fight::Choose);
}

void Cryolophosaurus::approach() {
  constexpr float kHeadPull = 300;
  runInit(kRun.fade, kRun.speed);
  pullHead(kHeadPull);
  // The head is pulled before this test, so it stays forward for the whole run. A lunge lasts 0.5
  // s and the gap of 0.8 to 1 s counts from its start, which leaves roughly 0.3 to 0.5 s of
  // running between two lunges.
  if (distanceToTarget >= kLungeWithin || !isTargetOnFloor(kLungeFloor) || now() <= nextTimeToBite) return;
  nextTimeToBite = now() + kBetweenLunges.draw();
  headAnimator->play(kHeadBite);
  setSubstate(Fight::Lunge);
}

// Pulls the head five times as hard as approach() does, 1500 against 300. The move ends on time
// alone; a catch is picked up by fight() afterwards.
void Cryolophosaurus::lunge() {
  constexpr float kDuration = 0.5f;
  constexpr float kHeadPull = 1500;
  timeInState += deltaTime();
  if (timeInState < kDuration) return pullHead(kHeadPull);
  setSubstate(Fight::Approach);
}

/// Walks into it 15 % of the time, the same with the head down 15 %, jumps 40 % and runs back 30 %.
void Cryolophosaurus::choose() {
  constexpr RandomRange kWalkTime{2, 2.5f};
  constexpr RandomRange kRunBackTime{2.5f, 3};
  constexpr float kJumpTwist = 20'000;
  constexpr float kRunBackRate = 4.5f;
  if (!jawBite->isPiercing()) return setSubstate(Fight::Enter);
  // One draw settles both the move and the head: 0.1 walks in, 0.2 walks in with the head down,
  // 0.5 jumps and 0.9 runs back.
  const float pick = gameRandom().range(0, 1);
  if (pick < 0.3f) {
    walkInit(kHoldFade, kWalk.speed);
    const bool headDown = pick >= 0.15f;
    if (headDown) headAnimator->play(kHeadDown);
    setSubstate(headDown ? Fight::WalkHeadDown : Fight::WalkInto);
    // Written last, as the time left, which walkInto() runs down to below zero.
    timeInState = kWalkTime.draw();
  } else if (pick < 0.7f) {
    idleInit(kHoldFade);
    // Drawn once for the whole jump, since a new sign in each step would let the twists cancel
    // out.
    jumpSwingForce = gameRandom().chance(0.5f) ? kJumpTwist : -kJumpTwist;
    backLegAnimatorPlay(kLegsJump, 0.1f);
    setSubstate(Fight::Jump);
  } else {
    idleInit(kHoldFade);
    headAnimator->play(kHeadDown);
    // Its activity stays idle: the clip alone carries it backwards.
    backLegAnimatorPlay(kLegsRunBack, 0);
    legsAnimator->speed = kRunBackRate;
    setSubstate(Fight::RunBack);
    timeInState = kRunBackTime.draw();
  }
}

void Cryolophosaurus::walkInto(bool headDown) {
  timeInState -= deltaTime();
  if (headDown) pressHeadDown();
  shake(kStrongTwist);
  endHoldWhen(timeInState < 0);
}

/// Down on its haunches, then up with a lift that grows with the prey's mass, twisting at the top.
void Cryolophosaurus::jump() {
  constexpr float kCrouchUntil = 0.3f;
  constexpr float kLiftUntil = 0.5f;
  constexpr float kTwistFrom = 0.4f;
  constexpr float kTwistUntil = 0.7f;
  constexpr float kDuration = 1.5f;
  constexpr float kCrouch = 2000;
  constexpr float kLift = 2000;
  constexpr float kLiftPerKilogram = 30;
  constexpr float kMostPreyLift = 6000;
  // The phases overlap: pressed down until 0.3 s, lifted until 0.5 s, twisted between 0.4 and 0.7
  // s, then no more force from here until 1.5 s.
  timeInState += deltaTime();
  if (timeInState < kCrouchUntil) {
    mainRigidBody->addForce(kDown * kCrouch);
  } else if (timeInState < kLiftUntil) {
    // The extra lift tops out at 200 kg of prey: 50 kg adds 1500 for a total of 3500, while 200 kg
    // or more adds 6000 for a total of 8000.
    const float preyLift = std::min(kLiftPerKilogram * jawBite->getPiercedAnimalMass(), kMostPreyLift);
    mainRigidBody->addForce(kUp * (kLift + preyLift));
  }
  if (timeInState > kTwistFrom && timeInState < kTwistUntil) mainRigidBody->addTorque(kUp * jumpSwingForce);
  endHoldWhen(timeInState > kDuration);
}

void Cryolophosaurus::runBack() {
  timeInState -= deltaTime();
  pressHeadDown();
  shake(kTwist);
  endHoldWhen(timeInState < 0);
}

void Cryolophosaurus::endHoldWhen(bool isOver) {
  // Goes to Choose even when the bite is lost; choose() tests the jaws again and makes the way out
  // in one place.
  if (isOver || !jawBite->isPiercing()) setSubstate(Fight::Choose);
}

void Cryolophosaurus::pullHead(float force) {
  pullHeadToTarget(force, headRigidBody->position(), headPullPos->position());
}

void Cryolophosaurus::pressHeadDown() {
  constexpr float kPress = 500;
  pullHeadDown(kPress, headPullPos->position());
}

}  // namespace tussle
