/*
 * Checks the commando as the computer plays him and as a player steers him. The first tests set up
 * a battle or an arena, run it and read his fight state or the heights of those around him. The
 * last one stands in for the player's side: a host component passes commands, physics steps and
 * the camera's pose to his first-person control, while the test posts keys and clicks and turns
 * the dock that he steers by.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/input/Input.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBattle.h"
#include "shell/Util.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/behaviour/BalancedAnimal.h"
#include "units/framework/core/IBattlefield.h"
#include "units/framework/targeting/Pathfinding.h"
#include "units/humans/CommandoBo.h"
#include "units/humans/CommandoBoFPS.h"
#include "weapons/guns/HandGuns.h"

namespace tussle {
namespace {

using Fight = CommandoBo::Fight;

TEST(Commando, RunsUpFlanksBacksAwayAndCrouchesToFireAtACharge) {
  lab::SandboxBattle battle(lab::drawUp({fmt::format("{}x2", kCommando), "33x4"}), 1);
  const lab::BattleReport report = lab::watchBattle(battle.scene(), 60);
  // The four moves must be among those seen in the 60 s, in any order, and others may occur too.
  EXPECT_THAT(report.fightStates.at(kCommando),
              testing::IsSupersetOf({static_cast<int>(Fight::Enter), static_cast<int>(Fight::Flank),
                                     static_cast<int>(Fight::BackOff), static_cast<int>(Fight::Crouch)}));
  EXPECT_GT(report.damage[0], 0);
}

TEST(Commando, ChoosesHisMoveByTheDistanceToHisEnemy) {
  struct Case {
    float distance;
    Fight move;
  };
  for (const Case& c : {Case{40, Fight::LongApproach}, Case{20, Fight::Flank}, Case{7, Fight::BackOff}}) {
    lab::Arena arena;
    const Ref<IAnimal> commando = arena.place(kCommando, {});
    arena.placeDummy({0, 0, c.distance});
    arena.startBattle();
    // Substate 1 is waited out, so that the move checked is the one he goes on to.
    EXPECT_TRUE(arena.runUntil([&] { return commando->mode == AIMode::FIGHT && commando->subState != 1; }, 5));
    EXPECT_EQ(commando->subState, static_cast<int>(c.move)) << c.distance;
  }
}

/// The lowest that its lower spine comes.
float lowest(const IAnimal& unit, float lowestSoFar) {
  return std::min(lowestSoFar, unit.getHeightReferencePos().y);
}

TEST(Commando, HisGasPutsFriendAndFoeToSleepButNoCommandoAndTheyWakeWhenItIsGone) {
  lab::Arena arena;
  // The closest two stand about 1.58 m apart, far beyond a range of 0.1 m, so none of them detects
  // another and the only shot is the one that the test orders.
  const UnitSettings blind{.detectionRange = 0.1f};
  const Ref<IAnimal> commando = arena.place(kCommando, {}, 0, blind);
  const Ref<IAnimal> friendly = arena.place(kLegionnaire, {0, 0, 8}, 0, blind);
  const Ref<IAnimal> foe = arena.place(kLegionnaire, {-1.5f, 0, 8.5f}, 0, {.team = 2, .detectionRange = 0.1f});
  const Ref<IAnimal> masked = arena.place(kCommando, {1.5f, 0, 8.5f}, 180, {.team = 2, .detectionRange = 0.1f});
  arena.startBattle();
  arena.run(0.5f);
  MachineGun& gun = *commando->object().findInChildren<MachineGun>();
  gun.shoot(friendly->getHeightReference());
  ASSERT_TRUE(gun.wasGrenadeShot());

  // Starts above any height a standing unit reaches, so the first sample replaces it.
  std::array<float, 3> low{10, 10, 10};
  arena.runUntil(
      [&] {
        // The condition serves to sample every time it is asked. It never holds, so the run lasts
        // its full 11 s and catches the lowest point even if a sleeper rises again.
        low = {lowest(*friendly, low[0]), lowest(*foe, low[1]), lowest(*masked, low[2])};
        return false;
      },
      11);
  EXPECT_LT(low[0], 0.5f);
  EXPECT_LT(low[1], 0.5f);
  EXPECT_GT(low[2], 0.7f);
  for (const Ref<IAnimal>& sleeper : {friendly, foe})
    EXPECT_TRUE(arena.runUntil([&] { return sleeper->getHeightReferencePos().y > 0.8f; }, 12));
}

/// What a player's camera would do: it holds the control's mode, hands it the commands and the steps, and sits
/// behind the commando's eyes looking where the test says.
class TestHost final : public Component {
public:
  Ref<IFPSAnimControl> control;
  Vec3 look{0, 0, 1};

private:
  void update() override {
    // The control is set only after the component is added, and leaving first person clears its
    // flag. In both cases the host does nothing.
    if (!control || !control->isFPS) return;
    control->processFPSCommands();
    Object& eyes = control->getFirstPersonDock();
    // Posed after the commands are processed, so the camera takes the eyes' place as those
    // commands leave it.
    control->playerCam->setPose({eyes.position() + control->getFirstPersonDockOffset(), lookRotation(look)});
  }
  void fixedUpdate() override {
    if (control && control->isFPS) control->processFPSPhysics();
  }
};

/// A map that asks for paths around obstacles.
class WindingField final : public Component, public IBattlefield {
  int getPathFinding() override { return 2; }
  bool getDetachWeaponsArmorOnDeathFlag() override { return true; }
  Vec3 getPlayerPosition() override { return {}; }
};

/// A click of the left button.
void click() {
  for (const auto action : {PointerInput::Action::Down, PointerInput::Action::Up})
    Input::post(PointerInput{action, {10, 10}});
}

TEST(Commando, APlayerRunsHimThroughACourseWalksHimBackAndShootsATarget) {
  lab::Arena arena;
  Canvas::of(arena.scene());
  const Ref<IAnimal> commando =
      arena.place(kCommando, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle, .detectionRange = 0.1f});
  const Ref<IAnimal> target = arena.placeDummy({12, 0, 14}, {.team = 2, .healthMultiplier = 50});
  arena.startBattle();
  Object& dock = arena.scene().createObject("Dock");
  Object& camera = arena.scene().createObject("Camera");
  auto& control = commando->object().get<CommandoBoFPS>();
  auto& host = dock.add<TestHost>();
  host.control = control;
  control.initFPS(dock, camera);
  control.initFPS2();
  const auto at = [&] { return commando->getHeightReferencePos(); };
  // On a map of paths he still heads straight where he is steered.
  Pathfinding& paths = *commando->pathFindingScript;
  // The field is put in before the agent is enabled, so that the agent starts on a map that asks
  // for paths.
  paths.setMainScript(arena.scene().createObject("Field").add<WindingField>());
  paths.enableAgent();
  // The body carries the target on in the step after the frame that put the effective one on it, and its height
  // is the body's or the dock's.
  const auto goesStraight = [&] {
    return Util::getDistance2D(commando->motionTargetEffective->position(), commando->motionTarget->position()) < 0.3f;
  };

  // Up the course, then off to the right.
  Input::post(KeyInput{InputKey::W, true});
  // The run also ends as soon as he strays from the straight line, and the next check then tells
  // that apart from reaching 10 m.
  EXPECT_TRUE(arena.runUntil([&] { return at().z > 10 || !goesStraight(); }, 15));
  EXPECT_TRUE(goesStraight());
  EXPECT_NEAR(at().x, 0, 1.5f);
  // He steers by the dock: a quarter turn about the vertical changes his heading from z to x, so
  // progress is measured along x from here on.
  dock.setRotation(angleAxis(90, kUp));
  EXPECT_TRUE(arena.runUntil([&] { return at().x > 6; }, 15));
  Input::post(KeyInput{InputKey::W, false});
  EXPECT_TRUE(arena.runUntil([&] { return commando->mode == commando->defaultIdleState; }, 1));

  // Back the way he came, facing on.
  const Vec3 before = at();
  Input::post(KeyInput{InputKey::S, true});
  arena.run(4);
  Input::post(KeyInput{InputKey::S, false});
  // He has to lose more than 1 m along x while still facing it. A dot product of 0.7 allows about
  // 45 degrees to either side, so turning round and walking forwards would fail.
  EXPECT_LT(at().x - before.x, -1);
  EXPECT_GT(dot(commando->forwardDirection(), kRight), 0.7f);

  // Stand, aim at the target and fire.
  arena.run(2);
  int hits = 0;
  for (int shot = 0; shot < 6 && !hits; ++shot) {
    host.look = normalized(target->getHeightReferencePos() - camera.position());
    arena.run(1.2f);
    // The camera moves with his body while he settles for 1.2 s, so the aim is taken anew from
    // where it has come to. The single step that follows lets the host hand the new look to the
    // camera before the click.
    host.look = normalized(target->getHeightReferencePos() - camera.position());
    arena.run(lab::kStep);
    // Taken just before the click, so that only damage from this shot counts as a hit. One hit in
    // six tries is enough and ends the loop.
    const float hurt = damageTo(*target);
    click();
    arena.run(0.1f);
    if (damageTo(*target) > hurt) ++hits;
  }
  EXPECT_GT(hits, 0);
  control.exitFPS();
  EXPECT_FALSE(control.isFPS);
}

}  // namespace
}  // namespace tussle
