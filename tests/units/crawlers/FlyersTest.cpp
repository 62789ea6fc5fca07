/*
 * Puts flying animals in a simulated arena and checks how they attack, land and right themselves.
 * Most tests build a Hunt, which places the flyer and its prey and starts the battle in its
 * constructor, and then step time with runUntil. That call answers whether its condition came true
 * before the seconds ran out, so its result is what the tests assert.
 */
#include "engine/physics/Collider.h"
#include "lab/units/Arena.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/families/Flyer.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

using Fight = Flyer::Fight;

/// A flyer and, too near to dive at, a soldier who can neither win nor die soon.
struct Hunt {
  explicit Hunt(int index, float scale = 1)
      : flyer(dynamic_cast<Flyer&>(arena.place(index, {}, 0, {.scale = scale}))),
        prey(arena.place(kLegionnaire, {0, 0, 12}, 180, {.team = 2, .healthMultiplier = 20, .damageMultiplier = 0})) {
    arena.startBattle();
  }

  bool reaches(Fight state) {
    return arena.runUntil([&] { return isIn(*flyer, state); }, 60);
  }
  bool lands() {
    return arena.runUntil([&] { return flyer->activityMode == ActivityMode::IDLE && !flyer->isAirborne(); }, 20);
  }

  // The arena must stay declared first: members are initialised in declaration order, and the
  // constructor's initialisers place both units in it.
  lab::Arena arena;
  Ref<Flyer> flyer;
  Ref<IAnimal> prey;
};

TEST(Flight, ARampWithEqualEndsGivesItsFarValue) {
  EXPECT_EQ((Ramp{0, 0}.at(0)), 1);
  // (16 - 8) / (40 - 8) = 0.25, while 2 lies short of 8 and so is held at 0 instead of going
  // negative.
  EXPECT_EQ((Ramp{40, 8}.at(16)), 0.25f);
  EXPECT_EQ((Ramp{40, 8}.at(2)), 0);
}

TEST(Flyers, CarryTheirPreyAloftAndLetItDrop) {
  for (const int index : {kWyvern, kPteranodon}) {
    Hunt hunt(index);
    EXPECT_TRUE(hunt.arena.runUntil([&] { return hunt.prey->getHeightReferencePos().y > 4; }, 60)) << index;
    // A prey that is gone counts as dropped, and testing for that first keeps the height from
    // being read through an empty reference.
    EXPECT_TRUE(hunt.arena.runUntil([&] { return !hunt.prey || hunt.prey->getHeightReferencePos().y < 1; }, 10))
        << index;
  }
}

TEST(Flyers, LandWhenTheirPreyDiesOrVanishesAtAnyPointOfTheAttack) {
  for (const int index : {kWyvern, kPteranodon}) {
    for (const Fight state : {Fight::SwoopOut, Fight::Dive, Fight::Strike, Fight::Carry}) {
      for (const bool vanishes : {false, true}) {
        SCOPED_TRACE(testing::Message() << index << " in " << static_cast<int>(state) << ", vanishes " << vanishes);
        Hunt hunt(index);
        ASSERT_TRUE(hunt.reaches(state));
        vanishes ? destroy(hunt.prey->object()) : hunt.prey->kill();
        EXPECT_TRUE(hunt.lands());
      }
    }
  }
}

TEST(Flyers, StoppedInTheAirLandBeforeTheyFightAgainWhateverTheirSize) {
  for (const int index : {kWyvern, kPteranodon}) {
    for (const float scale : {1.f, 2.f}) {
      SCOPED_TRACE(testing::Message() << index << " at scale " << scale);
      Hunt hunt(index, scale);
      ASSERT_TRUE(hunt.arena.runUntil([&] { return hunt.flyer->getDistanceToGround() > 6; }, 10));
      hunt.flyer->forceStop();
      ASSERT_TRUE(hunt.arena.runUntil([&] { return hunt.flyer->mode == AIMode::FIGHT; }, 20));
      // Read at the first moment the flyer is fighting again, so one that resumes before it
      // touches down fails here.
      EXPECT_FALSE(hunt.flyer->isAirborne());
    }
  }
}

TEST(Flyers, RightThemselvesWhenDroppedOnTheirBacks) {
  for (const int index : {kWyvern, kPteranodon}) {
    lab::Arena arena;
    auto& flyer = dynamic_cast<Flyer&>(arena.place(index, {}));
    flyer.object().setPose({kUp * 4.f, angleAxis(175, kForward)});
    const Object& back = flyer.getHeightReference();
    arena.run(0.1f);
    // Shows that the flyer really is upside down before it gets its ten seconds, since one that
    // never turned over would pass the checks below.
    ASSERT_LT(back.up().y, -0.5f);
    arena.run(10);
    EXPECT_TRUE(flyer.isOnItsFeet()) << index;
    EXPECT_GT(back.up().y, 0.95f) << index;
    EXPECT_FALSE(flyer.isAirborne()) << index;
  }
}

TEST(Flyers, ThePteranodonsBeakIsSolidExceptInLivingFlight) {
  Hunt hunt(kPteranodon);
  const Collider& beak = hunt.flyer->object().get<Rig>().get<Collider>("topJaw");
  EXPECT_TRUE(beak.isEnabled());
  ASSERT_TRUE(hunt.reaches(Fight::Dive));
  EXPECT_FALSE(beak.isEnabled());
  hunt.flyer->kill();
  hunt.arena.run(0.1f);
  EXPECT_TRUE(beak.isEnabled());
}

}  // namespace
}  // namespace tussle
