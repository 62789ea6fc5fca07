#include "engine/physics/Physics.h"
#include "lab/units/Battle.h"
#include "lab/units/Formation.h"
#include "lab/units/SandboxBattle.h"
#include "support/TestSupport.h"
#include "support/Units.h"
#include "units/framework/families/Humans.h"

namespace tussle {
namespace {

using Melee = Humans::Melee;

const int kMeleeSoldiers[]{kTeutonicKnight};

TEST(Melee, EachSoldierChargesClosesInAndStrikesUntilBothSidesLieAsleepWithTheirGear) {
  for (const int soldier : kMeleeSoldiers) {
    lab::SandboxBattle battle(lab::drawUp({fmt::format("{}x3", soldier), "33x3"}), 1);
    const lab::BattleReport report = lab::watchBattle(battle.scene(), 30);
    EXPECT_THAT(report.fightStates.at(soldier),
                testing::IsSupersetOf(
                    {static_cast<int>(Melee::Enter), static_cast<int>(Melee::Charge), static_cast<int>(Melee::Strike)}))
        << soldier;
    EXPECT_GT(report.damage[0], 0) << soldier;
    for (const Ref<IAnimal>& animal : std::vector(IAnimal::animalRegister.begin(), IAnimal::animalRegister.end())) {
      animal->kill();
    }
    battle.scene().runFor(20);
    EXPECT_EQ(physicsCounts().awakeBodies, 0) << soldier;
  }
}

}  // namespace
}  // namespace tussle
