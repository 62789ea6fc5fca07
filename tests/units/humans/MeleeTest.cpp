/*
 * Tests the foot soldiers who share the Humans::Melee states. One test fights whole battles and
 * reads the states from the report; the others place a single soldier before a dummy and watch his
 * animation, body and weapons as time is stepped. Several of them use runUntil as a sampler: the
 * predicate records what it sees and returns false, so the run lasts its full time. The dummies'
 * size and distance decide which behaviour is brought out.
 */
#include "engine/physics/Physics.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBattle.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/damage/IDamageTakerProcessor.h"
#include "units/framework/families/Humans.h"
#include "units/framework/sounds/ImpactSounds.h"
#include "units/humans/Hoplite.h"
#include "weapons/hand/DetachablePieces.h"

namespace tussle {
namespace {

using Melee = Humans::Melee;

const int kMeleeSoldiers[]{kTeutonicKnight, kCrixus, kHoplite, kAngryJoe, kBoldBilly};

TEST(Melee, EachSoldierChargesClosesInAndStrikesUntilBothSidesLieAsleepWithTheirGear) {
  for (const int soldier : kMeleeSoldiers) {
    lab::SandboxBattle battle(lab::drawUp({fmt::format("{}x3", soldier), "33x3"}), 1);
    const lab::BattleReport report = lab::watchBattle(battle.scene(), 30);
    EXPECT_THAT(report.fightStates.at(soldier),
                testing::IsSupersetOf(
                    {static_cast<int>(Melee::Enter), static_cast<int>(Melee::Charge), static_cast<int>(Melee::Strike)}))
        << soldier;
    EXPECT_GT(report.damage[0], 0) << soldier;
    // Survivors of either side are killed too, so that nobody still on his feet keeps a body awake
    // in the count below.
    for (const Ref<IAnimal>& animal : std::vector(IAnimal::animalRegister.begin(), IAnimal::animalRegister.end())) {
      animal->kill();
    }
    battle.scene().runFor(20);
    EXPECT_EQ(physicsCounts().awakeBodies, 0) << soldier;
  }
}

TEST(Melee, CrixusSpinsAboutForHisSlowBlowButNeverAtALowTarget) {
  struct Case {
    float dummySize;
    bool spins;
  };
  for (const auto& [dummySize, spins] : {Case{1, true}, Case{0.2f, false}}) {
    lab::Arena arena;
    const Ref<RagdollAnimal> crixus = dynamic_cast<RagdollAnimal&>(arena.place(kCrixus, {}));
    arena.placeDummy({0, 0, 6}, {.team = 2, .healthMultiplier = 50, .scale = dummySize});
    arena.startBattle();
    float fastestTurn = 0;
    bool spun = false;
    arena.runUntil(
        [&] {
          // Only the steps in which this slash plays are sampled, so a fast turn at another moment
          // does not count.
          if (!crixus->armsAnimator->isPlaying("ArmsSlash4")) return false;
          spun = true;
          // The absolute value accepts a spin in either direction about the vertical axis.
          fastestTurn = std::max(fastestTurn, std::abs(crixus->mainRigidBody->angularVelocity().y));
          return false;
        },
        30);
    // Against the 0.2 dummy the slash itself must not play during the whole run; a slower turn
    // would not be enough.
    EXPECT_EQ(spun, spins) << dummySize;
    if (spins) {
      EXPECT_GT(fastestTurn, 10) << "rad/s";
    }
  }
}

TEST(Melee, EveryBrawlersBlowComesDownToAnEnemyAtHisShins) {
  for (const int brawler : {kAngryJoe, kCrixus, kBoldBilly}) {
    lab::Arena arena;
    arena.place(brawler, {});
    const Ref<IDamageTakerProcessor> dummy =
        arena.placeDummy({0, 0, 6}, {.team = 2, .healthMultiplier = 50, .scale = 0.4f}).damageProcessorScript;
    arena.startBattle();
    const float health = dummy->health;
    // The returned bool is not needed, because the next line checks the same condition and names
    // the brawler if it fails.
    arena.runUntil([&] { return dummy->health < health; }, 20);
    EXPECT_LT(dummy->health, health) << brawler;
  }
}

TEST(Melee, JoesBatSoundsItsBlowsOnlyInTheMiddleOfEachSwing) {
  lab::Arena arena;
  const Ref<RagdollAnimal> joe = dynamic_cast<RagdollAnimal&>(arena.place(kAngryJoe, {}));
  const Object& batSound = joe->object().findInChildren<BaseballBatSound>()->object();
  arena.placeDummy({0, 0, 6}, {.team = 2, .healthMultiplier = 50});
  arena.startBattle();
  int liveSteps = 0;
  arena.runUntil(
      [&] {
        if (!batSound.isActive()) return false;
        ++liveSteps;
        // Subtracting the floor leaves the share of the current swing: 2.55 becomes 0.55, which
        // lies inside the allowed 0.4 to 0.7.
        const float share = joe->armsAnimator->normalizedTime() - std::floor(joe->armsAnimator->normalizedTime());
        EXPECT_TRUE(isIn(joe, Melee::Strike));
        EXPECT_TRUE(joe->armsAnimator->isPlaying("ArmsAttack"));
        EXPECT_THAT(share, testing::AllOf(testing::Gt(0.4f), testing::Lt(0.7f)));
        return false;
      },
      20);
  // The checks in the predicate run only while the sound is active. Without this count, a bat that
  // stayed silent would pass them all.
  EXPECT_GT(liveSteps, 20);
}

TEST(Melee, BillysArmsWeighTowardsHisFistsOnlyWhileHeFights) {
  lab::Arena arena;
  const Ref<RagdollAnimal> billy = dynamic_cast<RagdollAnimal&>(arena.place(kBoldBilly, {}));
  const Ref<IAnimal> dummy = arena.placeDummy({0, 0, 6}, {.team = 2, .healthMultiplier = 50});
  const Object& root = billy->object();
  const RigidBody& forearm = root.findDescendant("lowerArmR")->get<RigidBody>();
  // The marker is looked up and both positions are read at each call, so the comparison holds
  // while the arm moves. The tolerance of 0.001 keeps one marker from passing for the other.
  const auto weighsAt = [&](std::string_view marker) {
    return isNear(forearm.worldCenterOfMass(), root.findDescendant(marker)->position(), 0.001f);
  };
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(billy, Melee::Strike); }, 15));
  EXPECT_TRUE(weighsAt("lowerArmFightingCOGR"));
  // With his only enemy gone, he has to leave the fight, and the arm's centre of mass has to move
  // to the other marker.
  destroy(dummy->object());
  ASSERT_TRUE(arena.runUntil([&] { return billy->mode != AIMode::FIGHT && billy->subState != 1; }, 5));
  EXPECT_TRUE(weighsAt("lowerArmCOGR"));
}

TEST(Melee, AHopliteThatAnEnemyComesTooNearDropsHisPikeAndDrawsHisSword) {
  lab::Arena arena;
  const Ref<IAnimal> hoplite = arena.place(kHoplite, {});
  const Ref<Pike> pike = hoplite->object().findInChildren<Pike>();
  const Ref<Sword> sword = hoplite->object().findInChildren<Sword>();
  const Ref<IAnimal> dummy = arena.placeDummy({0, 0, 1.2f}, {.team = 2, .healthMultiplier = 50});
  arena.startBattle();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(hoplite, Hoplite::Fight::ReachForSword); }, 2));
  // The Ref was taken while he still held the pike, and it tests false once that Pike no longer
  // exists.
  EXPECT_FALSE(pike);
  EXPECT_FALSE(sword->damagingParts->isActive());
  ASSERT_TRUE(arena.runUntil([&] { return isIn(hoplite, Melee::Strike); }, 5));
  // The same parts were inactive while he reached for the sword, so they must have been switched
  // on by the time he strikes.
  EXPECT_TRUE(sword->damagingParts->isActive());
  EXPECT_TRUE(arena.runUntil([&] { return damageTo(*dummy) > 0; }, 10));
}

}  // namespace
}  // namespace tussle
