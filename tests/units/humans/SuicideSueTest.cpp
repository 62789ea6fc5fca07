/*
 * These tests follow the unit to its two ends: going off with a victim in its claws, or being
 * killed before it has caught anyone. The first walks through the fight states in order and then
 * waits for the unit's reference to turn empty, which marks the blast. The second keeps the unit's
 * object and its explosion pack, and reads them well after the death.
 */
#include "engine/physics/RigidBody.h"
#include "lab/units/Arena.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBattle.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/holds/Grip.h"
#include "units/framework/weapons/DetachableWeapon.h"
#include "units/humans/SuicideSue.h"
#include "units/humans/SuicideSueExplosionPack.h"

namespace tussle {
namespace {

using Fight = SuicideSue::Fight;

/// Whether anything still holds one of the unit's bodies.
bool isAnyBodyHeld(const IAnimal& unit) {
  // Holds are asked for body by body, so one leftover hold on any limb is enough for true.
  for (const RigidBody* body : unit.object().findAllInChildren<RigidBody>()) {
    if (isHeld(*body)) return true;
  }
  return false;
}

TEST(SuicideSue, LeapsCatchesHoldAndGoesOffLettingGoOfHerVictimBeforeHerBodyGoes) {
  lab::Arena arena;
  const Ref<IAnimal> sue = arena.place(kSuicideSue, {});
  const Ref<IAnimal> victim =
      arena.place(kLegionnaire, {0, 0, 14}, 180, {.team = 2, .detectionRange = 0.1f, .healthMultiplier = 20});
  arena.startBattle();
  // Each wait starts where the previous one ended, so the states must come in this order, each
  // within 15 s.
  for (const Fight state : {Fight::RunUp, Fight::WaitForCrouch, Fight::Leap})
    ASSERT_TRUE(arena.runUntil([&] { return isIn(sue, state); }, 15)) << static_cast<int>(state);
  ASSERT_TRUE(arena.runUntil([&] { return isIn(sue, Fight::Caught) || !sue; }, 20));
  const Ref<SuicideSueExplosionPack> pack = sue->object().findInChildren<SuicideSueExplosionPack>();
  ASSERT_TRUE(pack);
  EXPECT_TRUE(pack->isArmed());
  // Noted after the catch, so that hurt done by the leap or the claws is not taken for the
  // blast's.
  const float before = damageTo(*victim);
  ASSERT_TRUE(arena.runUntil([&] { return !sue; }, 3.5f));
  arena.run(0.3f);
  EXPECT_GT(damageTo(*victim), before);
  EXPECT_FALSE(isAnyBodyHeld(*victim));
}

TEST(SuicideSue, KilledWithHerHandsFreeSheDropsHerClawsAndNeverGoesOff) {
  lab::Arena arena;
  const Ref<IAnimal> sue = arena.place(kSuicideSue, {});
  // No team is given, so both units share the default one and she has nobody to catch.
  const Ref<IAnimal> bystander = arena.place(kLegionnaire, {2, 0, 0}, 0, {.detectionRange = 0.1f});
  arena.startBattle();
  arena.run(0.5f);
  const Ref<SuicideSueExplosionPack> pack = sue->object().findInChildren<SuicideSueExplosionPack>();
  sue->kill();
  arena.run(6);
  EXPECT_FALSE(pack->isArmed());
  EXPECT_TRUE(sue->object().findAllInChildren<DetachableWeapon>().empty());
  EXPECT_EQ(damageTo(*bystander), 0);
}

}  // namespace
}  // namespace tussle
