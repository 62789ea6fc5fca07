#include "engine/physics/Joint.h"
#include "lab/units/Arena.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/beasts/CapeBuffalo.h"
#include "units/framework/body/JointStrengthControl.h"
#include "units/framework/kit/Rig.h"

namespace tussle {
namespace {

constexpr int kWaterBuffalo = 5;
constexpr int kCapeBuffalo = 16;
constexpr float kLegPairHealth = 150;

IDamageTakerProcessor& legsHealth(const IAnimal& unit, std::string_view pair) {
  return unit.object().findChild(std::string(pair) + "LegsHealth")->get<IDamageTakerProcessor>();
}

float spring(const IAnimal& unit, std::string_view joint) {
  return unit.object().get<Rig>().joint(joint).drive().spring;
}

TEST(Mammals, ASpentPairOfLegsLamesThatPairAloneAndTheBuffaloFightsOn) {
  lab::Arena arena;
  const Ref<IAnimal> bull = arena.place(kCapeBuffalo, {0, 0, 0});
  arena.startBattle();
  arena.run(1);
  const float hindSpring = spring(*bull, "backTibiaL");
  const float health = bull->damageProcessorScript->health;

  legsHealth(*bull, "front").processDamageExtra(kLegPairHealth);
  JointStrengthControl& strength = bull->object().get<Rig>().strength();
  strength.breakLimbsTemporarily();
  strength.restoreLimbsStrength();

  EXPECT_TRUE(bull);
  EXPECT_TRUE(bull->isAlive());
  EXPECT_THAT(IAnimal::getAnimalRegister(), testing::Contains(bull));
  EXPECT_EQ(bull->damageProcessorScript->health, health);
  for (std::string_view joint : {"frontTibiaL", "frontFibulaR", "frontFootL"}) EXPECT_LT(spring(*bull, joint), 100);
  EXPECT_EQ(spring(*bull, "backTibiaL"), hindSpring);
  EXPECT_TRUE(legsHealth(*bull, "back").isAlive());
}

TEST(Mammals, ABuffaloLimpsOnInBattleOnceAPairOfItsLegsIsSpent) {
  lab::Arena arena;
  std::vector<Ref<IAnimal>> bulls;
  for (int i = 0; i < 3; ++i) bulls.push_back(arena.place(kCapeBuffalo, {i * 3.0f - 3, 0, -8}));
  for (int i = 0; i < 4; ++i) arena.place(kWaterBuffalo, {i * 2.0f - 3, 0, 8}, 180, {.team = 2});
  arena.startBattle();
  const auto isLimpingInFight = [&] {
    for (const Ref<IAnimal>& bull : bulls) {
      if (!bull || bull->mode != AIMode::FIGHT) continue;
      if (!legsHealth(*bull, "front").isAlive() || !legsHealth(*bull, "back").isAlive()) return true;
    }
    return false;
  };
  EXPECT_TRUE(arena.runUntil(isLimpingInFight, 60));
}

}  // namespace
}  // namespace tussle
