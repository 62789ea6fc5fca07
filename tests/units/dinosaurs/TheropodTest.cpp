#include "lab/units/Arena.h"
#include "support/TestSupport.h"
#include "units/framework/families/Theropod.h"
#include "units/framework/kit/CreatureKit.h"

namespace tussle {
namespace {

constexpr UnitTraits kProbeTraits{.vitals = {.health = 3000}, .offGroundHeight = 6.5f};

/// A tyrannosaur's body whose only move counts what the fight step asks of it.
template <const Theropod::Frame& frame>
class FrameProbe final : public Theropod {
public:
  static constexpr int kMove = 2;

  FrameProbe() : Theropod(kProbeTraits, frame) {}

  int moves = 0;
  int stepsBefore = 0;
  int losses = 0;

private:
  void fight(int /*move*/) override { ++moves; }
  void beforeMove() override { ++stepsBefore; }
  void onEnemyLost() override { ++losses; }
};

constexpr Theropod::Frame kLeavesAfter{};
constexpr Theropod::Frame kLeavesBefore{.leavesBeforeMove = true};
constexpr Theropod::Frame kFinishesItsMove{.leavesBeforeMove = true,
                                           .finishedMoves = {FrameProbe<kLeavesAfter>::kMove}};

/// Into its move against a dummy, which then dies: whether that step's move ran, and whether the fight ended.
template <const Theropod::Frame& frame>
std::pair<bool, bool> loseEnemyMidMove() {
  using Probe = FrameProbe<frame>;
  lab::Arena arena;
  auto& probe = dynamic_cast<Probe&>(arena.place(creaturePrefab<Probe>({.name = "probe"}, "trex"), {}));
  IAnimal& dummy = arena.placeDummy({0, 0, 6});
  arena.startBattle();
  EXPECT_TRUE(arena.runUntil([&] { return probe.moves > 0; }, 5));
  EXPECT_EQ(probe.stepsBefore, probe.moves + 1) << "the entry's step comes first";
  dummy.kill();
  // Its mind is gone at the end of the frame; the next step is the first without it.
  EXPECT_TRUE(arena.runUntil([&] { return !probe.enemySearcher->closestEnemy; }, 1));
  const int moves = probe.moves;
  arena.run(lab::kStep);
  EXPECT_EQ(probe.losses, probe.mode == AIMode::FIGHT ? 0 : 1);
  return {probe.moves > moves, probe.mode != AIMode::FIGHT};
}

TEST(Theropod, ALostEnemyEndsTheFightBeforeOrAfterTheMoveOrOnceAFinishedMoveHasEnded) {
  EXPECT_EQ(loseEnemyMidMove<kLeavesAfter>(), std::pair(true, true));
  EXPECT_EQ(loseEnemyMidMove<kLeavesBefore>(), std::pair(false, true));
  EXPECT_EQ(loseEnemyMidMove<kFinishesItsMove>(), std::pair(true, false));
}

TEST(Theropod, ACorpseThatShouldNotRollHoldsItsSpinesOnceSettled) {
  constexpr int kAllosaurus = 22;
  lab::Arena arena;
  auto& allosaur = dynamic_cast<Theropod&>(arena.place(kAllosaurus, {}));
  arena.startBattle();
  arena.run(1);
  allosaur.kill();
  arena.run(2);
  for (const RigidBody* spine : {allosaur.mainRigidBody.get(), allosaur.chestRigidBody.get()})
    EXPECT_EQ(spine->angularDrag(), 50);
}

}  // namespace
}  // namespace tussle
