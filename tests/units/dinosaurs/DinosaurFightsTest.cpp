/*
 * Stages seeded battles between dinosaurs and chosen enemies and checks which moves they pick, how
 * a move ends when its victim is lost, and what bites, venom and stomps do. Fight states are
 * compared as plain integers, so that one table can hold animals with different state enums.
 * Fights vary with the seed, so several tests try one seed after another until the move in
 * question turns up, and fail if it never does. Others sample the running battle through a
 * callback and judge the extremes or counts it gathered.
 */
#include "engine/animation/Animator.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/dinosaurs/Allosaurus.h"
#include "units/dinosaurs/Ankylosaurus.h"
#include "units/dinosaurs/Brachiosaurus.h"
#include "units/dinosaurs/Carnotaurus.h"
#include "units/dinosaurs/Cryolophosaurus.h"
#include "units/dinosaurs/Deinonychus.h"
#include "units/dinosaurs/KomodoDragon.h"
#include "units/dinosaurs/Machimosaurus.h"
#include "units/dinosaurs/Pachycephalosaurus.h"
#include "units/dinosaurs/Parasaurolophus.h"
#include "units/dinosaurs/Purussaurus.h"
#include "units/dinosaurs/SaltwaterCrocodile.h"
#include "units/dinosaurs/Spinosaurus.h"
#include "units/dinosaurs/Stegosaurus.h"
#include "units/dinosaurs/TRex.h"
#include "units/dinosaurs/Therizinosaurus.h"
#include "units/dinosaurs/Triceratops.h"
#include "units/dinosaurs/Velociraptor.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/venom/VenomInjector.h"

namespace tussle {
namespace {

// Turns the states of one animal's enum into a set of integers. The numbers mean something only
// beside that animal's unit index, since another enum can use the same values.
template <class... States>
std::set<int> states(States... all) {
  return {static_cast<int>(all)...};
}

// Fights one battle in a fresh arena and returns the states recorded under the unit's index. The
// lookup is by kind and not by individual, so when both sides are the same animal their states
// cannot be told apart. Enemies stand one unit apart in a row: four of them get x = -2, -1, 0 and
// 1. Their damage is cut to a fifth, which gives the animal longer to show its moves.
std::set<int> statesSeen(int unit, int enemy, int count, int seed) {
  lab::Arena arena(seed);
  arena.place(unit, {0, 0, -10});
  for (int i = 0; i < count; ++i)
    arena.place(enemy, {i - count / 2, 0, 10}, 180, {.team = 2, .damageMultiplier = 0.2f});
  arena.startBattle();
  return lab::watchBattle(arena.scene(), 40).fightStates[unit];
}

TEST(DinosaurFights, EachChoosesItsMovesByTheSizeOfItsEnemy) {
  using Rex = TRex::Fight;
  using Trike = Triceratops::Fight;
  using Raptor = Velociraptor::Fight;
  using Giant = Brachiosaurus::Fight;
  using Allo = Allosaurus::Fight;
  using Cryo = Cryolophosaurus::Fight;
  using Anky = Ankylosaurus::Fight;
  using Stego = Stegosaurus::Fight;
  using Pachy = Pachycephalosaurus::Fight;
  using Deino = Deinonychus::Fight;
  using Carno = Carnotaurus::Fight;
  using Spino = Spinosaurus::Fight;
  using Theri = Therizinosaurus::Fight;
  using Para = Parasaurolophus::Fight;
  using Croc = SaltwaterCrocodile::Fight;
  using Machi = Machimosaurus::Fight;
  using Puru = Purussaurus::Fight;
  using Komodo = KomodoDragon::Fight;
  // Each state in used must turn up in at least one battle of the case, and no state in unused may
  // turn up in any of them. An empty unused set checks nothing.
  struct Case {
    int unit;
    int enemy;
    int count;
    std::set<int> used;
    std::set<int> unused;
  };
  const Case cases[]{
      {kTRex, kRaptor, 8, states(Rex::ShakeToDeath, Rex::Crush, Rex::BodySlam), states(Rex::Swing, Rex::HoldAndShake)},
      {kTRex, kTriceratops, 1, states(Rex::Swing, Rex::HoldAndShake),
       states(Rex::ShakeToDeath, Rex::Crush, Rex::BodySlam)},
      {kTriceratops, kTriceratops, 1, states(Trike::BackOff, Trike::ThrowUp, Trike::SideSwing, Trike::Bulldoze), {}},
      {kRaptor, kTriceratops, 1, states(Raptor::Flank, Raptor::Crouch, Raptor::Leap, Raptor::Latched), {}},
      {kAllosaurus, kLegionnaire, 8, states(Allo::ThrowUp, Allo::Shake, Allo::SideThrow),
       states(Allo::Drag, Allo::ShakeBackingOff)},
      {kAllosaurus, kTriceratops, 1, states(Allo::Drag, Allo::ShakeBackingOff),
       states(Allo::ThrowUp, Allo::Shake, Allo::SideThrow)},
      {kCryolophosaurus,
       kLegionnaire,
       4,
       states(Cryo::Lunge, Cryo::WalkInto, Cryo::WalkHeadDown, Cryo::Jump, Cryo::RunBack),
       {}},
      {kCarnotaurus, kLegionnaire, 4, states(Carno::SlamSeries), states(Carno::HeavySlam, Carno::Twist)},
      {kCarnotaurus, kScorpion, 1, states(Carno::HeavySlam), states(Carno::SlamSeries, Carno::Twist)},
      {kCarnotaurus, kTriceratops, 1, states(Carno::Twist), states(Carno::SlamSeries, Carno::HeavySlam)},
      {kDeinonychus,
       kLegionnaire,
       3,
       states(Deino::Retreat, Deino::Stalk, Deino::Aim, Deino::Leap, Deino::Latched),
       {}},
      {kSpinosaurus, kLegionnaire, 8, states(Spino::Crush), states(Spino::HoldAndShake)},
      {kSpinosaurus, kTriceratops, 1, states(Spino::HoldAndShake), states(Spino::Crush)},
      {kTherizinosaurus, kLegionnaire, 4, states(Theri::SwipeLeft, Theri::SwipeRight), {}},
      {kParasaurolophus, kLegionnaire, 4, states(Para::Charge, Para::AttackRun, Para::Swing), {}},
      {kBrachiosaurus, kRaptor, 4, states(Giant::RearUp, Giant::Stomp), states(Giant::NeckSwing)},
      {kAnkylosaurus, kLegionnaire, 4, states(Anky::HeadTosses, Anky::Hop, Anky::WindUp, Anky::Swing), {}},
      {kStegosaurus, kLegionnaire, 4, states(Stego::TailFirstBackwards, Stego::TailFirstForwards), {}},
      // It backs off only from an enemy heavier than 20 kg.
      {kPachycephalosaurus, kLegionnaire, 1, states(Pachy::Charge), states(Pachy::BackOff)},
      {kPachycephalosaurus, kTriceratops, 1, states(Pachy::Charge, Pachy::BackOff), {}},
      {kBrachiosaurus, kBrachiosaurus, 1, states(Giant::Kick, Giant::NeckSwing), states(Giant::Stomp)},
      {kCrocodile, kLegionnaire, 2, states(Croc::CloseIn, Croc::Snap, Croc::Hold), {}},
      {kMachimosaurus, kLegionnaire, 4, states(Machi::CloseIn, Machi::Lunge, Machi::Hold), {}},
      // Small prey is crushed at once, and big prey shaken and rolled.
      {kPurussaurus, kLegionnaire, 4, states(Puru::TailSweep, Puru::JumpingBite, Puru::Crush),
       states(Puru::ShakeAndRoll)},
      {kPurussaurus, kTriceratops, 1, states(Puru::ShakeAndRoll), states(Puru::Crush)},
      {kKomodoDragon, kLegionnaire, 2, states(Komodo::CloseIn, Komodo::Lunge, Komodo::Hold), {}},
  };
  constexpr int kMostSeeds = 8;
  for (const auto& [unit, enemy, count, used, unused] : cases) {
    std::set<int> seen;
    // Seeds are added only while a wanted state is missing, so a case that shows them all under
    // seed 1 costs one battle. The includes call relies on both sets being sorted, which std::set
    // guarantees.
    for (int seed = 1; seed <= kMostSeeds && !std::ranges::includes(seen, used); ++seed) {
      seen.merge(statesSeen(unit, enemy, count, seed));
    }
    EXPECT_THAT(seen, testing::IsSupersetOf(used)) << unit << " against " << enemy;
    for (const int state : unused) EXPECT_FALSE(seen.contains(state)) << unit << " against " << enemy;
  }
}

TEST(DinosaurFights, AMoveGoesOnWithoutFaultWhenItsVictimDiesOrVanishes) {
  // The victim is lost while the attacker is in move. The two start apart units from each other,
  // centred on the origin, so the body slam's 4 puts them at z = -2 and z = 2.
  struct Case {
    int unit;
    int enemy;
    int move;
    float apart = 20;
  };
  const Case cases[]{
      {kTRex, kRaptor, static_cast<int>(TRex::Fight::Crush)},
      {kTRex, kRaptor, static_cast<int>(TRex::Fight::Approach)},
      {kTRex, kRaptor, static_cast<int>(TRex::Fight::ShakeToDeath)},
      {kTRex, kRaptor, static_cast<int>(TRex::Fight::BodySlam), 4},
      {kTRex, kTriceratops, static_cast<int>(TRex::Fight::Swing)},
      {kTRex, kTriceratops, static_cast<int>(TRex::Fight::HoldAndShake)},
      {kTriceratops, kTriceratops, static_cast<int>(Triceratops::Fight::ThrowUp)},
      {kRaptor, kTriceratops, static_cast<int>(Velociraptor::Fight::Latched)},
      // Losing its enemy in a hold ends the fight at once, whatever the bite still holds.
      {kCryolophosaurus, kLegionnaire, static_cast<int>(Cryolophosaurus::Fight::Jump)},
      {kCryolophosaurus, kLegionnaire, static_cast<int>(Cryolophosaurus::Fight::RunBack)},
      {kDeinonychus, kLegionnaire, static_cast<int>(Deinonychus::Fight::Latched)},
      // A slam runs to its end whatever becomes of its victim.
      {kCarnotaurus, kLegionnaire, static_cast<int>(Carnotaurus::Fight::SlamSeries)},
      {kCarnotaurus, kScorpion, static_cast<int>(Carnotaurus::Fight::HeavySlam)},
      {kCarnotaurus, kTriceratops, static_cast<int>(Carnotaurus::Fight::Twist)},
      {kSpinosaurus, kLegionnaire, static_cast<int>(Spinosaurus::Fight::Crush)},
      {kSpinosaurus, kTriceratops, static_cast<int>(Spinosaurus::Fight::HoldAndShake)},
      {kTherizinosaurus, kLegionnaire, static_cast<int>(Therizinosaurus::Fight::SwipeLeft)},
      {kParasaurolophus, kLegionnaire, static_cast<int>(Parasaurolophus::Fight::Swing)},
      {kBrachiosaurus, kTRex, static_cast<int>(Brachiosaurus::Fight::Kick)},
      // The tail stays heavy and the club on for the rest of the swing, whoever it meant.
      {kAnkylosaurus, kLegionnaire, static_cast<int>(Ankylosaurus::Fight::Swing)},
      // The shake goes on by the masses of the moment of the bite.
      {kCrocodile, kLegionnaire, static_cast<int>(SaltwaterCrocodile::Fight::Hold)},
      {kMachimosaurus, kLegionnaire, static_cast<int>(Machimosaurus::Fight::Hold)},
      // A crush passes over a victim that has died or gone before its blow, and runs to its end.
      {kPurussaurus, kLegionnaire, static_cast<int>(Purussaurus::Fight::Crush)},
      {kPurussaurus, kTriceratops, static_cast<int>(Purussaurus::Fight::ShakeAndRoll)},
      {kKomodoDragon, kLegionnaire, static_cast<int>(KomodoDragon::Fight::Hold)},
  };
  for (const auto& [unit, enemy, move, apart] : cases) {
    for (const bool vanishes : {false, true}) {
      bool wasMidMove = false;
      // Tries up to eight battles until one catches the attacker in the move with its victim still
      // there; wasMidMove then ends the loop.
      for (int seed = 1; seed <= 8 && !wasMidMove; ++seed) {
        lab::Arena arena(seed);
        const Ref<IAnimal> attacker = arena.place(unit, {0, 0, -apart / 2});
        const Ref<IAnimal> victim = arena.place(enemy, {0, 0, apart / 2}, 180, {.team = 2, .damageMultiplier = 0.1f});
        arena.startBattle();
        arena.runUntil([&, state = move] { return isIn(attacker, state) || !attacker || !victim; }, 40);
        // The wait also ends when either unit is gone or time runs out, so the state is read again
        // before the victim is taken away.
        wasMidMove = victim && isIn(attacker, move);
        if (!wasMidMove) continue;
        vanishes ? destroy(victim->object()) : victim->kill();
        // Getting through this without a crash is half of the check; the attacker must also leave
        // the fight within five seconds, as no enemy remains.
        EXPECT_TRUE(arena.runUntil([&] { return attacker->mode != AIMode::FIGHT; }, 5)) << unit;
      }
      // Without this, a case whose move never came up would pass without having tested anything.
      EXPECT_TRUE(wasMidMove) << unit << " never made move " << move;
    }
  }
}

// Venom shows as a child object with a fixed name, so a unit without that child is not poisoned,
// nor is one whose level is zero. A unit that is gone counts as not poisoned.
bool isPoisoned(const Ref<IAnimal>& unit) {
  const Object* venom = unit ? unit->object().findChild(VenomInflicter::VENOM_INFLICTER_NAME) : nullptr;
  return venom && venom->get<VenomInflicter>().venomLevel() > 0;
}

/// The first victim dies at once, so that the dragon bites the second within the wait.
TEST(KomodoDragon, PoisonsOneEnemyInSevenSecondsAndNeverItsOwnKind) {
  lab::Arena arena;
  arena.place(kKomodoDragon, {});
  const UnitSettings victim{.team = 2, .healthMultiplier = 20};
  const Ref<IAnimal> first = arena.place(kLegionnaire, {0, 0, 8}, 180, victim);
  const Ref<IAnimal> second = arena.place(kLegionnaire, {1.2f, 0, 8}, 180, victim);
  arena.startBattle();
  first->turnOffAI();
  second->turnOffAI();
  ASSERT_TRUE(arena.runUntil([&] { return isPoisoned(first) || isPoisoned(second); }, 30));
  const Ref<IAnimal>& next = isPoisoned(first) ? second : first;
  const float firstDose = now();
  (isPoisoned(first) ? first : second)->kill();
  // The limit is one second short of the pause between doses, so the damage seen here comes from a
  // bite inside the pause, and the next line can demand that it carried no venom.
  ASSERT_TRUE(arena.runUntil([&] { return damageTo(*next) > 0; }, KomodoDragon::kBetweenDoses - 1));
  EXPECT_FALSE(isPoisoned(next));
  ASSERT_TRUE(arena.runUntil([&] { return isPoisoned(next); }, 30));
  EXPECT_GT(now() - firstDose, KomodoDragon::kBetweenDoses);

  // The two dragons are on opposite sides, so the first does bite; what is checked is that the
  // bite leaves no venom object at all, even a second later.
  lab::Arena kin;
  kin.place(kKomodoDragon, {});
  const Ref<IAnimal> other = kin.place(kKomodoDragon, {0, 0, 8}, 180, victim);
  kin.startBattle();
  other->turnOffAI();
  ASSERT_TRUE(kin.runUntil([&] { return damageTo(*other) > 0; }, 30));
  kin.run(1);
  EXPECT_EQ(other->object().findChild(VenomInflicter::VENOM_INFLICTER_NAME), nullptr);
}

TEST(KomodoDragon, ItsVenomAndItsBiteFollowTheDamageMultiplier) {
  lab::Arena arena;
  // Places a dragon and reads its rates straight away, with no battle. Multipliers 1 and 2 put the
  // dragons at x = 10 and x = 20, apart from each other in the shared arena. The at(0) throws if
  // the dragon has no injector.
  const auto rates = [&](float multiplier) {
    const IAnimal& dragon = arena.place(kKomodoDragon, {multiplier * 10, 0, 0}, 0, {.damageMultiplier = multiplier});
    return std::pair{dragon.object().findAllInChildren<IVenomInjector>().at(0)->venomTopUpRate,
                     dragon.object().get<Rig>().get<ClawHook>("jawBite").damagePerSecond};
  };
  const auto [venom, bite] = rates(1);
  EXPECT_GT(venom, 0);
  // Exact equality works here because doubling a float only raises its exponent and loses nothing.
  EXPECT_EQ(rates(2), std::pair(2 * venom, 2 * bite));
}

TEST(DinosaurFights, ATyrannosaurFinishesItsCrushWhenItsLastEnemyDiesInIt) {
  for (int seed = 1; seed <= 8; ++seed) {
    lab::Arena arena(seed);
    const Ref<IAnimal> rex = arena.place(kTRex, {0, 0, -10});
    const Ref<IAnimal> raptor = arena.place(kRaptor, {0, 0, 10}, 180, {.team = 2, .damageMultiplier = 0.1f});
    arena.startBattle();
    arena.runUntil([&] { return isIn(rex, TRex::Fight::Crush) || !raptor; }, 40);
    // The crush kills at 1 s, unless the prey tears loose before.
    if (!isIn(rex, TRex::Fight::Crush) || !arena.runUntil([&] { return !raptor; }, 1.2f)) continue;
    // The kill comes about a second in, so 0.2 seconds later the rex must still be crushing with
    // no enemy left, and it then has 0.6 seconds to finish and leave the fight.
    arena.run(0.2f);
    EXPECT_TRUE(isIn(rex, TRex::Fight::Crush));
    EXPECT_TRUE(arena.runUntil([&] { return rex->mode != AIMode::FIGHT; }, 0.6f));
    // One crush that killed is enough, and the failure below is reached only when no seed gave
    // one.
    return;
  }
  FAIL() << "no crush killed the raptor";
}

TEST(DinosaurFights, ATyrannosaurKeepsItsSnoutOutFromUnderItsChest) {
  constexpr int kLegionnaire = 33;
  for (const int seed : {1, 2, 3}) {
    lab::Arena arena(seed);
    const Rig& rig = arena.place(kTRex, {0, 0, -10}, 0, {.healthMultiplier = 10}).object().get<Rig>();
    for (int i = 0; i < 12; ++i) arena.place(kLegionnaire, {i - 6, 0, 10}, 180, {.team = 2});
    arena.startBattle();
    float deepest = 0;
    const lab::BattleReport report = lab::watchBattle(arena.scene(), 60, [&] {
      // The head's forward direction in the main body's own axes, so the body's pitch cancels out.
      // The angle below runs from 0 for straight ahead to 90 for straight down, and beyond that
      // the snout points back under the chest: y = -0.9 and z = -0.42 give about 115 degrees, the
      // limit.
      const Vec3 snout = rig.mainBody().object().toLocalDirection(rig.object("head").forward());
      // The nod alone: a head that is thrown sideways does not count.
      if (snout.y < -std::abs(snout.x)) deepest = std::max(deepest, std::atan2(-snout.y, snout.z) * kRadiansToDegrees);
    });
    EXPECT_EQ(report.winner, 1);
    EXPECT_LT(deepest, 115) << "degrees below its spine";
  }
}

/// Its head and claws reach for the soldier that it has just lifted or flung over its head: a body too light for
/// those forces hauled itself up after him and died of the fall. And when it fell over reaching, it got its full
/// strength back as it lay level on its belly, and its folded legs threw it up.
TEST(DinosaurFights, ATherizinosaurKeepsItsFeetUnderItWhileItReachesForWhatItLifted) {
  constexpr int kLegionnaire = 33;
  for (const int seed : {1, 2, 3, 4, 11}) {
    lab::Arena arena(seed);
    const IAnimal& theri = arena.place(kTherizinosaurus, {0, 0, -10}, 0, {.healthMultiplier = 10});
    // Two ranks of eight: the remainder sets x from -4 to 3 and the quotient sets z to 10 or 11,
    // so soldier 11 stands at x = -1, z = 11.
    for (int i = 0; i < 16; ++i) arena.place(kLegionnaire, {i % 8 - 4, 0, 10 + i / 8}, 180, {.team = 2});
    arena.run(1);
    // Measured after a second of settling and before the battle, so that the metre allowed below
    // counts from the animal's own standing height.
    const float standing = theri.getHeightReferencePos().y;
    arena.startBattle();
    float highest = standing;
    lab::watchBattle(arena.scene(), 40, [&] { highest = std::max(highest, theri.getHeightReferencePos().y); });
    EXPECT_LT(highest, standing + 1) << "metres, seed " << seed;
  }
}

TEST(DinosaurFights, ARaptorThatLosesItsEnemyAsItCrouchesStandsUpAgain) {
  lab::Arena arena;
  const Ref<IAnimal> raptor = arena.place(kRaptor, {}, 0, {.aiOverride = AnimalPropsOverride::kStayIdle});
  IAnimal& dummy = arena.placeDummy({0, 0, 12});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(raptor, Velociraptor::Fight::Crouch); }, 10));
  dummy.kill();
  arena.run(2);
  EXPECT_EQ(raptor->object().get<Rig>().animator("legs").currentState(), "LegsIdle");
}

TEST(DinosaurFights, AHalfSizedRaptorCrouchesBeforeItLeaps) {
  lab::Arena arena;
  const Ref<IAnimal> raptor = arena.place(kRaptor, {}, 0, {.scale = 0.5f});
  arena.placeDummy({0, 0, 12}, {.team = 2, .scale = 0.5f});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(raptor, Velociraptor::Fight::Crouch); }, 20));
  // Taken as the crouch begins, before the body has had time to sink, and compared at the leap:
  // from a height of 1 it must have come down below 0.9.
  const float standing = raptor->getHeightReferencePos().y;
  ASSERT_TRUE(arena.runUntil([&] { return isIn(raptor, Velociraptor::Fight::Leap); }, 2));
  EXPECT_LT(raptor->getHeightReferencePos().y, 0.9f * standing);
}

/// At half size its run is still the full-sized animal's, and it used to circle the enemy with its jaws beside it.
TEST(DinosaurFights, AHalfSizedCrocodileBitesAgainAfterItsFirstHoldLetsGo) {
  for (int seed = 1; seed <= 3; ++seed) {
    lab::Arena arena(seed);
    const Ref<IAnimal> crocodile = arena.place(kCrocodile, {}, 0, {.scale = 0.5f});
    arena.placeDummy({0, 0, 22}, {.team = 2, .healthMultiplier = 8, .scale = 0.5f});
    arena.startBattle();
    int holds = 0;
    bool holding = false;
    arena.runUntil(
        [&] {
          const bool holdsNow = isIn(crocodile, SaltwaterCrocodile::Fight::Hold);
          // Adds one only on the step where a hold begins, so a hold that lasts many steps counts
          // once. Three or more means the jaws closed again at least twice after the first hold.
          holds += holdsNow && !holding;
          holding = holdsNow;
          return false;
        },
        60);
    EXPECT_GE(holds, 3) << "seed " << seed;
  }
}

TEST(DinosaurFights, AStompHurtsAFriendUnderfootOnceAndByTheDamageMultiplier) {
  lab::Arena arena;
  IAnimal& giant = arena.place(kBrachiosaurus, {}, 0, {.damageMultiplier = 0.5f});
  Object& stomp = giant.object().get<Rig>().object("stompR");
  // Set beside the foot's own position, because the stomp is switched on by hand with no battle
  // running.
  const IAnimal& friendly = arena.place(kRaptor, horizontal(stomp.position()) + kRight * 0.5f);
  arena.run(0.5f);
  stomp.setActive(true);
  arena.run(1);
  constexpr float kStompDamage = 70;
  // Half of 70 from 300 leaves 265. A second hit, or one that ignored the multiplier, would leave
  // 230.
  EXPECT_FLOAT_EQ(friendly.damageProcessorScript->health, 300 - kStompDamage / 2);
  EXPECT_FLOAT_EQ(giant.getMainHealthRatio(), 1);
}

}  // namespace
}  // namespace tussle
