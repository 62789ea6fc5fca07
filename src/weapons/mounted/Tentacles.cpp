#include "weapons/mounted/Tentacles.h"

#include <fmt/core.h>

#include "engine/scene/Object.h"

#include "units/framework/holds/ClawHook.h"
#include "units/framework/sounds/ImpactSounds.h"
#include "weapons/mounted/JointedLimb.h"

namespace tussle {
namespace {

using Push = JointedLimb::Push;

constexpr float kPrice = 20;

/// The tip is thrown at the enemy for the whole of a strike.
constexpr Push kWhip[]{{.from = 0, .until = 0.4f, .force = 400}};

/// What the suckers of the tip hold with.
constexpr ClawHookSettings kSuckers{.maximumBiteForce = 2500,
                                    .pierceTime = {1.5f, 2.5f},
                                    .minTimeBetweenPiercing = 0.5f,
                                    .damagePerSecond = 120,
                                    .canBiteEvenIfBitten = true};

constexpr JointedLimb::Kind tentacleKind(std::string_view creature, const std::array<JointDrive, 3>& strikeDrives,
                                         bool dropsOff, float aimRate) {
  return {.creature = creature,
          .reach = 4,
          .pause = {2, 3},
          .strikeLength = 0.4f,
          .pushes = kWhip,
          .strikeDrives = strikeDrives,
          .normalDrive = {5000, 500},
          .hook = &kSuckers,
          .rearm = {0.7f, 1.4f},
          .bigEnemyMass = 100,
          .dropsOff = dropsOff,
          .aimRate = aimRate};
}

/// It turns its root to the enemy, goes wholly limp to strike, and drops off.
constexpr JointedLimb::Kind kLimpTentacle = tentacleKind("arms/tenticle", {{{0, 0}, {0, 0}, {0, 0}}}, true, 120);
/// Its root strikes hardest and its tip loosest; it can be hit, and stays on.
constexpr JointedLimb::Kind kGradedTentacle =
    tentacleKind("arms/tentacle", {{{500, 50}, {200, 20}, {50, 5}}}, false, 0);

PrefabEntry tentacle(int index, std::string name, const JointedLimb::Kind& kind) {
  PrefabEntry entry{.index = index,
                    .name = name,
                    .title = "Tentacle",
                    .price = kPrice,
                    .height = 1.4f,
                    .model = "weapons/" + name,
                    .group = "arms"};
  entry.build = [&kind, model = entry.model](Object& root) {
    JointedLimb& limb = JointedLimb::build(root, kind, {model});
    limb.weapon().get<ClawHook>().optionalHitSound->hitSound = sound("tentacle_grab");
  };
  return entry;
}

}  // namespace

PrefabTable tentaclePrefabs() {
  PrefabTable table{tentacle(4004, "tenticle", kLimpTentacle)};
  constexpr int kFirst = 4024;
  constexpr int kLooks = 4;
  for (int look = 1; look <= kLooks; ++look) {
    table.push_back(tentacle(kFirst + look - 1, fmt::format("tentacle{}", look), kGradedTentacle));
  }
  return table;
}

}  // namespace tussle
