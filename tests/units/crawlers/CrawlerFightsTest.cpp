/*
 * Stages ambushes and short duels for the crawlers and monsters, and checks which moves they
 * choose, what those moves do to the victim and what is left behind when one side dies. Many tests
 * use Ambush, which sets up an attacker and a victim with its AI switched off; others build the
 * same scene by hand to change distance, size or number. From there runUntil carries the test from
 * one fight state to the next. Its condition is also where things are recorded step by step, so a
 * condition that only returns false is a way to watch for a fixed time.
 */
#include <cmath>
#include <set>

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBattle.h"
#include "shell/Util.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/crawlers/ground/BladeWorm.h"
#include "units/crawlers/ground/EmperorScorpion.h"
#include "units/crawlers/ground/GiantBulldogAnt.h"
#include "units/crawlers/ground/GiantStagBeetle.h"
#include "units/crawlers/ground/GreenAnaconda.h"
#include "units/crawlers/ground/SaberToothedSpider.h"
#include "units/crawlers/ground/Titanoboa.h"
#include "units/crawlers/monsters/DamnedOgre.h"
#include "units/crawlers/monsters/DamnedOgreClub.h"
#include "units/crawlers/monsters/DevilsNightmare.h"
#include "units/crawlers/monsters/HydraNew.h"
#include "units/crawlers/monsters/MinotaurNew.h"
#include "units/crawlers/monsters/PrayingMantis.h"
#include "units/crawlers/monsters/WaveSpikes.h"
#include "units/framework/behaviour/RagdollAnimal.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/kit/Rig.h"
#include "units/framework/targeting/IAnimalInfo.h"
#include "weapons/hand/DetachablePieces.h"
#include "weapons/projectiles/Missile.h"

namespace tussle {
namespace {

/// An attacker, and a victim that does not fight back: a tough one, unless told otherwise.
struct Ambush {
  // The victim stands 14 away, turned towards the attacker, with ten times its usual health by
  // default so that it survives long enough for later moves to be seen. A test in which the victim
  // should die at the first hold passes 1.
  Ambush(int attackerIndex, int victimIndex, float victimsHealth = 10)
      : attacker(arena.place(attackerIndex, {})),
        victim(arena.place(victimIndex, {0, 0, 14}, 180, {.team = 2, .healthMultiplier = victimsHealth})) {
    arena.startBattle();
    victim->turnOffAI();
  }

  // Must stay above the two units: members are built in the order they are declared, and both
  // units are placed in this arena by their initialisers.
  lab::Arena arena;
  Ref<IAnimal> attacker;
  Ref<IAnimal> victim;
};

TEST(PrayingMantis, ThrowsCrushesOrTearsByTheVictimsMass) {
  using enum PrayingMantis::Fight;
  const struct {
    int victim;
    bool throws;
    bool crushes;
    // The damage of one hook. Several may land in the same step, so the test asks for a whole
    // multiple and not for this very figure.
    float damagePerHook;
  } cases[] = {{kLegionnaire, true, false, 300}, {kKingKhung, false, true, 1000}, {kTRex, false, false, 45}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.victim);
    Ambush fight(kMantis, expected.victim);
    bool threw = false;
    bool crushed = false;
    ASSERT_TRUE(fight.arena.runUntil(
        [&] {
          // The moves are noted before the damage is tested, so the state in which the first
          // damage falls is still counted in that step.
          threw |= isIn(fight.attacker, Throw);
          crushed |= isIn(fight.attacker, Crush);
          return damageTo(*fight.victim) > 0;
        },
        30));
    EXPECT_EQ(threw, expected.throws);
    EXPECT_EQ(crushed, expected.crushes);
    // A remainder of 0 means only whole hooks have struck: with 300 a hook, 600 passes and 700
    // leaves 100.
    EXPECT_FLOAT_EQ(std::fmod(damageTo(*fight.victim), expected.damagePerHook), 0);
    EXPECT_EQ(fight.victim->damageProcessorScript->lastEnemyTeam(), fight.attacker->getTeam());
  }
}

TEST(PrayingMantis, FinishesACrushWhoseVictimHasDied) {
  Ambush fight(kMantis, kKingKhung);
  // A second enemy far off gives the mantis something to approach once the first has died.
  fight.arena.placeDummy({0, 0, 60});
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, PrayingMantis::Fight::Crush); }, 30));
  // Killed while the crush is under way; the mantis must still find its way out of that state.
  fight.victim->kill();
  EXPECT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, PrayingMantis::Fight::Approach); }, 10));
}

/// Its clubs in flight hang under its root until they burst.
int clubsInFlight(const IAnimal& ogre) {
  return static_cast<int>(ogre.object().findAllInChildren<FlyingClub>().size());
}

TEST(DamnedOgre, ThrowsAClubThatBurstsAndHasANewOneInHandAfterward) {
  using enum DamnedOgre::Fight;
  Ambush fight(kDamnedOgre, kLegionnaire);
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Throw); }, 10));
  // The time at which the throwing state was first seen, which is before any club is in flight.
  const float thrownAt = now();
  ASSERT_TRUE(fight.arena.runUntil([&] { return clubsInFlight(*fight.attacker) > 0; }, 1.5f));
  EXPECT_TRUE(fight.arena.runUntil([&] { return clubsInFlight(*fight.attacker) == 0; }, 1.3f)) << "it never burst";
  const auto& club = fight.attacker->object().findInChildren<DamnedOgreClub>()->object();
  // The club in the hand is not removed during a throw but shrunk almost to nothing, so its scale
  // tells whether the hand is empty. The new club is the same object grown back to size.
  EXPECT_LT(club.scale().x, 0.1f) << "the thrown club is still in its hand";
  ASSERT_TRUE(fight.arena.runUntil([&] { return club.scale().x > 0.9f; }, 3));
  // Counted from the start of the state, so the 2.5 s hold the swing before the release as well as
  // the 2 s that follow it.
  EXPECT_NEAR(now() - thrownAt, 2.5f, 0.3f) << "a new club appears in the hand 2 s after the throw";
  EXPECT_GT(damageTo(*fight.victim), 0);
}

TEST(DamnedOgre, ClubsFromCloseByAndEveryBlowBursts) {
  using enum DamnedOgre::Fight;
  lab::Arena arena;
  const Ref<IAnimal> ogre = arena.place(kDamnedOgre, {});
  // At 2.5 the victim stands within reach of the club; from the 14 of Ambush the ogre would begin
  // with a throw.
  const Ref<IAnimal> victim = arena.place(kLegionnaire, {0, 0, 2.5f}, 180, {.team = 2, .healthMultiplier = 10});
  arena.startBattle();
  victim->turnOffAI();
  ASSERT_TRUE(arena.runUntil([&] { return isIn(ogre, Overhead) || isIn(ogre, Sweep); }, 10));
  EXPECT_TRUE(arena.runUntil([&] { return damageTo(*victim) > 0; }, 2));
}

TEST(DamnedOgre, ACorpsesClubDropsAndDoesNothing) {
  Ambush fight(kDamnedOgre, kLegionnaire);
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, DamnedOgre::Fight::Engage); }, 10));
  // Looked up while the ogre lives, since the test still has to switch it after the death.
  Object& release = *fight.attacker->object().findDescendant("clubRelease");
  fight.attacker->kill();
  fight.arena.run(0.5f);
  EXPECT_EQ(fight.attacker->object().findInChildren<DamnedOgreClub>(), nullptr) << "its club is still in its hand";
  // Off and on again, so that the object becomes active anew as it does in a throw. In a corpse
  // that must not put a club into the air.
  release.setActive(false);
  release.setActive(true);
  fight.arena.run(0.1f);
  EXPECT_EQ(clubsInFlight(*fight.attacker), 0) << "a dead ogre threw a club";
}

TEST(DamnedOgre, ABlowThatItDiesInBurstsNoMore) {
  lab::Arena arena;
  const Ref<IAnimal> ogre = arena.place(kDamnedOgre, {});
  const Ref<IAnimal> victim = arena.place(kLegionnaire, {0, 0, 2.5f}, 180, {.team = 2, .healthMultiplier = 10});
  arena.startBattle();
  victim->turnOffAI();
  const Object& strikingEnd = *ogre->object().findDescendant("clubHit");
  // The striking end is active only for part of a blow, so waiting for it catches the ogre in the
  // middle of one.
  ASSERT_TRUE(arena.runUntil([&] { return strikingEnd.isActiveInHierarchy(); }, 10));
  ogre->kill();
  // Some damage may already have been done by now. Only what is added after the death matters, so
  // the figure is read right after the kill.
  const float dealt = damageTo(*victim);
  arena.run(1);
  EXPECT_EQ(damageTo(*victim), dealt);
}

TEST(MinotaurNew, ChargesOnlyTheLightAndChopsTheRest) {
  using enum MinotaurNew::Fight;
  const struct {
    int victim;
    bool charges;
  } cases[] = {{kLegionnaire, true}, {kKingKhung, false}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.victim);
    lab::Arena arena;
    const Ref<IAnimal> minotaur = arena.place(kAxeMinotaur, {});
    // Both victims start at the same short distance, which leaves their own difference to decide
    // whether the minotaur charges.
    const Ref<IAnimal> victim = arena.place(expected.victim, {0, 0, 2}, 180, {.team = 2, .healthMultiplier = 20});
    arena.startBattle();
    victim->turnOffAI();
    bool charged = false;
    bool chopped = false;
    // Watches the whole 40 s, because the absence of a charge can only be shown by waiting it out.
    // The result is ignored, as it cannot be true.
    arena.runUntil(
        [&] {
          charged |= isIn(minotaur, HornCharge);
          chopped |= isIn(minotaur, Chop) || isIn(minotaur, JumpingChop) || isIn(minotaur, SpinningChop);
          return false;
        },
        40);
    EXPECT_EQ(charged, expected.charges);
    EXPECT_TRUE(chopped);
    EXPECT_GT(damageTo(*victim), 0);
  }
}

/// The blow pulls the axe down through the enemy only once the arm has gone slack; a stiff arm holds it up.
TEST(MinotaurNew, ItsArmGoesSlackAsTheAxeFalls) {
  constexpr float kAttackSpring = 500'000;
  constexpr float kRightArmSpring = 500;
  Ambush fight(kAxeMinotaur, kKingKhung);
  const ConfigurableJoint& shoulder = fight.attacker->object().findDescendant("upperArmR")->get<ConfigurableJoint>();
  bool stiffened = false;
  EXPECT_TRUE(fight.arena.runUntil(
      [&] {
        // Outside the chop the memory is cleared, so the stiff and the slack arm must be seen in
        // that order within one and the same chop. A slack spring alone proves nothing.
        if (!isIn(fight.attacker, MinotaurNew::Fight::Chop)) {
          stiffened = false;
          return false;
        }
        const float spring = shoulder.drive().spring;
        // The two springs are set values that a float holds exactly, so they can be compared for
        // equality.
        stiffened |= spring == kAttackSpring;
        return stiffened && spring == kRightArmSpring;
      },
      20));
}

TEST(MinotaurNew, DropsItsAxeWhenItDies) {
  Ambush fight(kAxeMinotaur, kLegionnaire);
  // Found before the kill, while it still counts as the minotaur's sword. After the death that
  // component is gone and the object could not be found this way.
  Object& axe = fight.attacker->object().findInChildren<Sword>()->object();
  fight.attacker->kill();
  fight.arena.run(0.5f);
  EXPECT_EQ(axe.find<Sword>(), nullptr);
  // A body of its own is what lets the dropped axe fall and lie as a loose thing.
  EXPECT_NE(axe.find<RigidBody>(), nullptr) << "it is not lying loose";
}

/// The spikes of its waves hang under its root until they are gone.
std::vector<WaveSpike*> spikesOf(const IAnimal& unit) {
  return unit.object().findAllInChildren<WaveSpike>();
}

TEST(DevilsNightmare, PunchesTheGroundFromAfarAndItsSpikesRunAtTheEnemyAtAnySize) {
  // All distances below are multiplied by the scale, so at 2 the rank stands 24 away and the
  // spikes must pass 26 without reaching 34.
  for (const float scale : {1.f, 2.f}) {
    SCOPED_TRACE(scale);
    lab::Arena arena;
    const Ref<IAnimal> nightmare = arena.place(kDevilsNightmare, {}, 0, {.scale = scale});
    // A rank across its path, as the lanes of spikes leave gaps.
    std::vector<Ref<IAnimal>> rank;
    for (const float x : {-1.f, 0.f, 1.f})
      rank.push_back(arena.place(kLegionnaire, {x * scale, 0, 12 * scale}, 180,
                                 {.team = 2, .healthMultiplier = 10, .scale = scale}));
    arena.startBattle();
    for (const Ref<IAnimal>& victim : rank) victim->turnOffAI();
    ASSERT_TRUE(arena.runUntil([&] { return !spikesOf(*nightmare).empty(); }, 8)) << "no wave rose";
    // The midpoint between the hands as the first spikes rise. It is fixed here because the hands
    // move on while the wave is still running.
    const Vec3 from = (nightmare->object().findDescendant("handL")->position() +
                       nightmare->object().findDescendant("handR")->position()) *
                      0.5f;
    std::size_t most = 0;
    float farthest = 0;
    arena.runUntil(
        [&] {
          // Asked for afresh in each step: spikes vanish as the wave runs on, so pointers from an
          // earlier step may no longer be valid.
          const auto spikes = spikesOf(*nightmare);
          // The largest number seen at one time. It must equal rows times lanes, which shows that
          // the whole wave stood at once.
          most = std::max(most, spikes.size());
          for (const WaveSpike* spike : spikes) {
            const Vec3 offset = spike->object().position() - from;
            // The lanes run along z, so x tells how far a spike strays sideways and z how far it
            // has come from the fists.
            EXPECT_LT(std::abs(offset.x), 3.5f * scale) << "off its lanes";
            EXPECT_LT(offset.z, 17 * scale) << "beyond its reach";
            farthest = std::max(farthest, offset.z);
          }
          return false;
        },
        1);
    EXPECT_EQ(most, static_cast<std::size_t>(WaveSpikesCreator::kRows * WaveSpikesCreator::kLanes));
    EXPECT_GT(farthest, 13 * scale) << "the wave does not reach out with its size";
    EXPECT_TRUE(std::ranges::any_of(rank, [](const Ref<IAnimal>& victim) { return damageTo(*victim) > 0; }))
        << "the wave passed under its enemies harmlessly";
    EXPECT_TRUE(arena.runUntil([&] { return spikesOf(*nightmare).empty(); }, 3)) << "its spikes outstay their time";
  }
}

TEST(DevilsNightmare, PicksItsCloseMovesByTheEnemysWeight) {
  using enum DevilsNightmare::Fight;
  // The class expected of each victim. It is first held against the victim's real mass, then
  // against the moves.
  enum class Weight { Light, Middle, Heavy };
  const struct {
    int victim;
    Weight weight;
  } cases[] = {{kLegionnaire, Weight::Light}, {kKingKhung, Weight::Middle}, {kTRex, Weight::Heavy}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.victim);
    lab::Arena arena;
    const Ref<IAnimal> nightmare = arena.place(kDevilsNightmare, {});
    const Ref<IAnimal> victim = arena.place(expected.victim, {0, 0, 2.5f}, 180, {.team = 2, .healthMultiplier = 50});
    arena.startBattle();
    victim->turnOffAI();
    // The mass is checked against the limits before the fight is watched, so a change in a
    // victim's weight shows up here and not as a puzzling choice of moves. A mass that equals a
    // limit belongs to the lighter class.
    const float mass = victim->getAnimalMass();
    switch (expected.weight) {
      case Weight::Light: ASSERT_LE(mass, DevilsNightmare::kLightUpTo); break;
      case Weight::Middle:
        ASSERT_GT(mass, DevilsNightmare::kLightUpTo);
        ASSERT_LE(mass, DevilsNightmare::kMiddleUpTo);
        break;
      case Weight::Heavy: ASSERT_GT(mass, DevilsNightmare::kMiddleUpTo); break;
    }
    std::set<DevilsNightmare::Fight> moves;
    arena.runUntil(
        [&] {
          // The number in subState stands for a fight move only while the unit is fighting; in
          // other modes the cast would name the wrong thing.
          if (nightmare->mode == AIMode::FIGHT) moves.insert(static_cast<DevilsNightmare::Fight>(nightmare->subState));
          return false;
        },
        40);
    const bool reaches = moves.contains(SingleClawReach);
    // Either of the two will do, as 40 s need not bring both. The middle and the heavy victim
    // share them, and only the claw swing below tells those two apart.
    const bool heavyMoves = moves.contains(FirePunch) || moves.contains(DoubleClawThrow);
    EXPECT_EQ(reaches, expected.weight == Weight::Light);
    EXPECT_EQ(heavyMoves, expected.weight != Weight::Light);
    EXPECT_EQ(moves.contains(ClawSwing), expected.weight == Weight::Heavy);
    EXPECT_GT(damageTo(*victim), 0);
  }
}

TEST(WaveSpike, KeepsItsSideAndHurtsInNoOnesNameOnceItsOwnerIsDead) {
  lab::Arena arena;
  const Ref<IAnimal> nightmare = arena.place(kDevilsNightmare, {});
  const Ref<IAnimal> friendly = arena.place(kLegionnaire, {-4, 0, 20});
  // Stands at the same distance as the friendly one but on the other team, so the side is all that
  // separates their fates.
  const Ref<IAnimal> enemy = arena.place(kLegionnaire, {4, 0, 20}, 0, {.team = 2});
  arena.startBattle();
  friendly->turnOffAI();
  enemy->turnOffAI();
  // They burst out of the ground only after the owner's death.
  for (const Ref<IAnimal>& unit : {friendly, enemy})
    WaveSpike::raise(unit->object().position(), 1, *nightmare, 1, nightmare->object());
  // Killed right after the spikes are raised, with no step run in between. Whatever side they keep
  // must have been taken from the owner when they were made.
  nightmare->kill();
  arena.run(1);
  EXPECT_EQ(damageTo(*friendly), 0);
  EXPECT_GT(damageTo(*enemy), 0);
  // The hit still wounds, but no team is recorded for it.
  EXPECT_FALSE(enemy->damageProcessorScript->lastEnemyTeam()) << "a dead owner was credited with the hit";
}

/// A spike that nothing moves pins what it impales, and the whole victim heaves at the pinned body: a raptor caught by
/// the tip of its tail while a claw that speared its head flings it away.
TEST(WaveSpike, HoldsAVictimPulledAwayWithoutTearingItsLightLinksOpen) {
  constexpr float kClawMass = 27;
  constexpr float kFling = 5000;  // N
  lab::Arena arena;
  const Ref<IAnimal> nightmare = arena.place(kDevilsNightmare, {});
  const Ref<IAnimal> raptor = arena.place(kRaptor, {0, 0, 12}, 180, {.team = 2, .healthMultiplier = 50});
  arena.startBattle();
  // With the owner's AI off it makes no attacks of its own, so a piercing hook found under it
  // later belongs to the spike.
  nightmare->turnOffAI();
  raptor->turnOffAI();
  arena.run(0.5f);
  const Object& tip = *raptor->object().findDescendant("tail3");
  WaveSpike::raise(tip.position(), 1, *nightmare, 1, nightmare->object());
  // The spike hangs under the nightmare's root, so its hook is found among the owner's children.
  const auto isImpaled = [&] {
    return std::ranges::any_of(nightmare->object().findAllInChildren<ClawHook>(), &ClawHook::isPiercing);
  };
  ASSERT_TRUE(arena.runUntil(isImpaled, 0.5f)) << "the spike missed the tail";

  auto& head = raptor->object().findDescendant("head")->get<RigidBody>();
  // Adds the weight of a claw to the head, as a hook sunk into it would, so the pull on the neck
  // and tail is that of a real fling.
  RigidBodyBittenScript::of(head).addMass(kClawMass);
  // A level direction of length 1 from the pinned tail to the head, fixed before the pull. The
  // force therefore stretches the raptor along its length and does not lift it.
  const Vec3 away = normalized(horizontal(head.position() - tip.position()));
  float widest = 0;
  const float from = now();
  arena.runUntil(
      [&] {
        // Applied again in each step for as long as the tail is held, which makes it a steady pull
        // and not a single knock.
        head.addForce(away * kFling);
        // The widest gap seen at any moment of the pull counts, because a joint may open briefly
        // and close again.
        widest = std::max(widest, widestJointGap().width);
        return !isImpaled();
      },
      3);
  EXPECT_LT(widest, 0.05f);
  // Shows that the joints were really under strain for a while. A hook that let go at once would
  // keep the gap small too.
  EXPECT_GT(now() - from, 1.4f) << "let go before the spike sank";
}

float healthOf(const HydraNew& hydra, int head) {
  return hydra.heads().head(head).health->health;
}

TEST(HydraNew, BitesWithManyHeadsAtOnceAndDiesWithItsLast) {
  Ambush fight(kHydraNew, kTRex);
  const auto& hydra = dynamic_cast<const HydraNew&>(*fight.attacker);
  std::set<int> biters;
  ASSERT_TRUE(fight.arena.runUntil(
      [&] {
        // The set gathers the heads over all steps: a head counts once it has been out of Ready a
        // single time. Three different heads and some damage are needed to end the wait.
        for (int head = 0; head < HydraNew::kHeads; ++head) {
          if (hydra.biteOf(static_cast<HydraNew::Head>(head)) != HydraNew::Bite::Ready) biters.insert(head);
        }
        return biters.size() >= 3 && damageTo(*fight.victim) > 0;
      },
      30))
      << biters.size() << " heads bit";
  // Taken while all heads live, for comparison after the first one's death.
  const std::size_t aimPoints = fight.attacker->animalInfo->damagePositions.size();
  for (int head = 0; head < HydraNew::kHeads; ++head) {
    // Tested before each kill, the last one included, so the unit must have lived through the loss
    // of all its other heads.
    ASSERT_TRUE(fight.attacker->isAlive()) << "it died before its last head";
    // Dealt to one head directly and not to the body, whose damage would be shared out among the
    // heads.
    hydra.heads().head(head).health->processDamageExtra(1e9f);
    fight.arena.run(0.1f);
    if (head == 0) {
      EXPECT_LT(fight.attacker->animalInfo->damagePositions.size(), aimPoints) << "a dead head is aimed at";
    }
  }
  EXPECT_FALSE(fight.attacker) << "it outlived its heads";
}

TEST(HydraNew, SharesWhatHitsItsBodyAmongItsLivingHeadsInTheAttackersName) {
  lab::Arena arena;
  const Ref<IAnimal> unit = arena.place(kHydraNew, {});
  arena.startBattle();
  unit->turnOffAI();
  const auto& hydra = dynamic_cast<const HydraNew&>(*unit);
  // One head dies first, which shows that the shares go to the living alone.
  hydra.heads().head(HydraNew::kLeft2).health->processDamageExtra(1e9f);
  // The living heads are untouched so far, so the middle one's health can stand for each of
  // theirs.
  const float full = healthOf(hydra, HydraNew::kMiddle);
  constexpr int kEnemy = 2;
  unit->damageProcessorScript->processDamageExtra(500, kEnemy);
  for (int head = HydraNew::kLeft1; head < HydraNew::kHeads; ++head) {
    // 500 is split among the five living heads, 100 to each, and the dead one takes no share.
    EXPECT_FLOAT_EQ(healthOf(hydra, head), full - 100);
    EXPECT_EQ(hydra.heads().head(head).health->lastEnemyTeam(), kEnemy);
  }
  // A blast or a flame reaches every head once more, in fifths of its own.
  unit->processExplosionOrVenomDamageExtra(100, {});
  // A fifth of 100 is 20, on top of the 100 lost before, which makes 120. The loop starts at
  // kLeft1 and so leaves out the dead head.
  for (int head = HydraNew::kLeft1; head < HydraNew::kHeads; ++head) EXPECT_FLOAT_EQ(healthOf(hydra, head), full - 120);
  // The dead head stays at exactly 0; neither the shared hit nor the blast takes it lower.
  EXPECT_EQ(healthOf(hydra, HydraNew::kLeft2), 0);
}

TEST(EmperorScorpion, PoisonsAllButItsOwnKind) {
  for (const int victim : {kKingKhung, kScorpion}) {
    Ambush fight(kScorpion, victim);
    // A victim without the venom object counts as not poisoned, and so does one whose venom level
    // is 0.
    const auto isPoisoned = [&] {
      const Object* venom = fight.victim->object().findChild(VenomInflicter::VENOM_INFLICTER_NAME);
      return venom && venom->get<VenomInflicter>().venomLevel() > 0;
    };
    // With another kind the wait ends at the first venom; with its own kind the whole 12 s must
    // pass without any.
    EXPECT_EQ(fight.arena.runUntil(isPoisoned, 12), victim != kScorpion);
    // Shows that the scorpion did strike its own kind, so the missing venom is not just a missing
    // attack.
    EXPECT_GT(damageTo(*fight.victim), 0);
  }
}

TEST(GreenAnaconda, CoilsStrikesWrapsAndRests) {
  using enum GreenAnaconda::Fight;
  Ambush fight(kAnaconda, kLegionnaire);
  // The states are awaited one after another, so they have to come in this order, each within 10 s
  // of the one before.
  for (const auto state : {Coil, Lunge, Wrap}) {
    ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, state); }, 10)) << static_cast<int>(state);
  }
  const float wrappedAt = now();
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Pause); }, 10));
  // The wrap must last more than 3 s before the pause; a shorter one means that the bite did not
  // hold.
  EXPECT_GT(now() - wrappedAt, 3) << "its own coils tore the bite loose";
  EXPECT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Approach); }, 3));
}

TEST(GreenAnaconda, ItsBiteTearsLooseBeforeItsNeckWhenAHeavyFighterPulls) {
  // A scimitarilla and a stegosaurus that tore the joint behind the head open by 13 and 18 cm, and a spider that
  // leapt with one wrapped round it, which strained its whole length by the bite (p99 8.6 cm).
  const struct {
    std::array<std::string, 2> teams;
    int seed;
  } battles[] = {{{"51x1", "36x4"}, 5}, {{"48x1", "36x5"}, 3}, {{"44x1", "36x2"}, 3}};
  // The seeds are fixed, so the same pairings are fought from the same starting conditions on each
  // run.
  for (const auto& [teams, seed] : battles) {
    lab::SandboxBattle battle(lab::drawUp(teams), seed);
    // Stays below the 8.6 cm of strain noted above. The 99th percentile is used, so a single brief
    // jolt in a long battle does not decide the result.
    EXPECT_LT(lab::watchBattle(battle.scene(), 180).jointGapP99, 0.08f) << teams[0];
  }
}

TEST(Titanoboa, StrikesFromOnHighAndShakesWhatItHolds) {
  using enum Titanoboa::Fight;
  Ambush fight(kTitanoboa, kLegionnaire);
  const RigidBody& head = *dynamic_cast<RagdollAnimal&>(*fight.attacker).mainRigidBody;
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Rear); }, 10));
  float struckFrom = 0;
  ASSERT_TRUE(fight.arena.runUntil(
      [&] {
        // Overwritten in each step up to and including the one in which the lunge begins, so the
        // last value is the height from which it struck.
        struckFrom = head.position().y;
        return isIn(fight.attacker, Lunge);
      },
      10));
  EXPECT_GT(struckFrom, 2.5f);
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Shake); }, 10));
  EXPECT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Pause); }, 10));
  EXPECT_GT(damageTo(*fight.victim), 0);
}

TEST(BladeWorm, RearsOnStiffRingsAndGoesLimpFromTheLungeThroughTheHold) {
  using enum BladeWorm::Fight;
  Ambush fight(kBladeWorm, kLegionnaire);
  const Rig& rig = fight.attacker->object().get<Rig>();
  // Its rings' spring is 5000 while stiff and 5 while limp.
  const auto isStiff = [&] { return rig.joint("bone3").drive().spring > 1000; };
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Rear); }, 10));
  EXPECT_TRUE(isStiff());
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Lunge); }, 2));
  EXPECT_FALSE(isStiff());
  // The lunge and the hold are both checked, because the rings must stay limp from one to the
  // other and not stiffen on contact.
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Shake); }, 20));
  EXPECT_FALSE(isStiff());
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Pause); }, 10));
  EXPECT_TRUE(isStiff());
  // The rings are stiff again from the first step of the pause, and the clock for its length
  // starts in that same step.
  const float pausedAt = now();
  ASSERT_TRUE(fight.arena.runUntil([&] { return !isIn(fight.attacker, Pause); }, 3));
  // The pause lasts 1.2 s, give or take a few steps.
  EXPECT_NEAR(now() - pausedAt, 1.2f, 0.05f);
  EXPECT_GT(damageTo(*fight.victim), 0);
}

TEST(BladeWorm, ItsJawsHoldWhatTheLungeMeets) {
  // The jaws close on a body met at the speed of the lunge. Bites that tore loose in the step that they closed left
  // one in twenty held for as long as two jerks of the neck.
  using enum BladeWorm::Fight;
  constexpr int kBites = 4;
  constexpr float kShaken = 2;
  int bites = 0;
  int held = 0;
  // Three distances and two directions make six arenas, and with up to four bites in each there
  // are 24 bites at most.
  for (const float distance : {10.f, 14.f, 18.f}) {
    for (const float yaw : {180.f, 90.f}) {
      lab::Arena arena;
      const Ref<IAnimal> worm = arena.place(kBladeWorm, {});
      const Ref<IAnimal> victim = arena.place(kLegionnaire, {0, 0, distance}, yaw, {.team = 2, .healthMultiplier = 10});
      arena.startBattle();
      victim->turnOffAI();
      // The wait for the next bite is part of the loop's condition: if none comes within 20 s the
      // arena is left early without a failure, and the total below decides.
      for (int bite = 0; bite < kBites && arena.runUntil([&] { return isIn(worm, Shake); }, 20); ++bite) {
        const float bitAt = now();
        ASSERT_TRUE(arena.runUntil([&] { return !isIn(worm, Shake); }, 10));
        ++bites;
        // A bite counts as held when the shaking lasted longer than two seconds.
        held += now() - bitAt > kShaken ? 1 : 0;
      }
    }
  }
  // Allows for up to six bites that never came, but makes sure that the share below rests on
  // enough of them.
  EXPECT_GE(bites, 18);
  // At least a quarter must hold, written as a product to avoid division: of 24 bites 6 are
  // enough, and of 18 it takes 5.
  EXPECT_GE(held * 4, bites) << held << " of " << bites << " bites held";
}

TEST(GiantBulldogAnt, SpringsShakesAndRunsOnTheMomentItLetsGo) {
  using enum GiantBulldogAnt::Fight;
  Ambush fight(kBulldogAnt, kLegionnaire);
  for (const auto state : {Crouch, Lunge, Shake}) {
    ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, state); }, 10)) << static_cast<int>(state);
  }
  ASSERT_TRUE(fight.arena.runUntil([&] { return !isIn(fight.attacker, Shake); }, 10));
  // Read in the very step in which the shaking ended, so no pause may come in between.
  EXPECT_TRUE(isIn(fight.attacker, Enter));
  EXPECT_GT(damageTo(*fight.victim), 0);
}

TEST(GiantStagBeetle, ShakesTheToughAndCrunchesTheRest) {
  using enum GiantStagBeetle::Fight;
  {
    // In a block of its own, so that this arena and its units are gone before the second one is
    // built.
    Ambush fight(kStagBeetle, kLegionnaire);
    EXPECT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Shake); }, 20));
  }
  // The same victim with its plain health. Toughness is thus the only difference from the fight
  // above, and it turns the shake into a crunch.
  Ambush fight(kStagBeetle, kLegionnaire, 1);
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Crunch); }, 20));
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, AfterCrunch); }, 2));
  EXPECT_FALSE(fight.victim->isAlive());
}

TEST(GiantStagBeetle, LetsGoOfOneThatDiedBeforeTheCrunch) {
  using enum GiantStagBeetle::Fight;
  Ambush fight(kStagBeetle, kLegionnaire, 1);
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Crunch); }, 20));
  // It has turned to another enemy by the time that the one that it holds dies.
  fight.attacker->enemySearcher->overrideEnemy(*fight.arena.placeDummy({0, 0, 60}).animalInfo);
  fight.victim->kill();
  // Read after the kill, so the damage of the kill itself is included and only a later crunch
  // could raise it.
  const float dealt = damageTo(*fight.victim);
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, AfterCrunch); }, 2));
  EXPECT_EQ(damageTo(*fight.victim), dealt);
  // After the crunch the beetle must go on to its other enemy and not stay with the dead one.
  EXPECT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Approach); }, 3));
}

TEST(SaberToothedSpider, SpringsAgainOnlyOnceItsVenomIsReady) {
  using enum SaberToothedSpider::Fight;
  Ambush fight(kSpider, kLegionnaire);
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Hold); }, 15));
  ASSERT_TRUE(fight.arena.runUntil([&] { return !isIn(fight.attacker, Hold); }, 10));
  const float letGo = now();
  EXPECT_TRUE(isIn(fight.attacker, Enter));
  ASSERT_TRUE(fight.arena.runUntil([&] { return isIn(fight.attacker, Crouch); }, 15));
  // The time is measured from the moment the hold ended to the next crouch, so the spider may run
  // and wait in between but must not spring sooner.
  EXPECT_GT(now() - letGo, 4.9f) << "before its venom was ready";
}

TEST(SaberToothedSpider, PoisonsAllButItsOwnKind) {
  for (const int victim : {kKingKhung, kSpider}) {
    Ambush fight(kSpider, victim);
    const auto isPoisoned = [&] {
      const Object* venom = fight.victim->object().findChild(VenomInflicter::VENOM_INFLICTER_NAME);
      return venom && venom->get<VenomInflicter>().venomLevel() > 0;
    };
    // Against another spider the full 12 s must go by without venom; against the other victim the
    // wait has to end early.
    EXPECT_EQ(fight.arena.runUntil(isPoisoned, 12), victim != kSpider) << victim;
  }
}

}  // namespace
}  // namespace tussle
