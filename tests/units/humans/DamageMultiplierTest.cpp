#include <functional>

#include "lab/units/Arena.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/humans/SuicideSueExplosionPack.h"
#include "weapons/explosives/MineExplosion.h"
#include "weapons/guns/HandGuns.h"

namespace tussle {
namespace {

/// The editor's multiplier reaches each weapon through the unit's damage override, and through nothing else: a
/// second path would square it.
TEST(HumanDamageMultiplier, ScalesEachShotAndBlastOnce) {
  struct Case {
    int unit;
    std::function<float(const IAnimal&)> damage;
  };
  const Case cases[] = {
      {kCommando, [](const IAnimal& unit) { return unit.object().findInChildren<MachineGun>()->shot.hitDamage; }},
      {kSuicideSue,
       [](const IAnimal& unit) {
         return unit.object().findInChildren<SuicideSueExplosionPack>()->explosion->maxDamage;
       }},
  };
  for (const Case& c : cases) {
    lab::Arena arena;
    const auto damageAt = [&](float multiplier) {
      return c.damage(arena.place(c.unit, {multiplier * 10, 0, 0}, 0, {.damageMultiplier = multiplier}));
    };
    const float plain = damageAt(1);
    EXPECT_GT(plain, 0) << c.unit;
    EXPECT_FLOAT_EQ(damageAt(2), 2 * plain) << c.unit;
  }
}

}  // namespace
}  // namespace tussle
