#include "weapons/mounted/MeleeArms.h"

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "units/framework/effects/Blood.h"
#include "units/framework/holds/ClawHook.h"
#include "units/framework/sounds/ImpactSounds.h"
#include "weapons/hand/HandWeapons.h"
#include "weapons/mounted/BoxingGlove.h"
#include "weapons/mounted/JointedLimb.h"

namespace tussle {
namespace {

using Push = JointedLimb::Push;
using Pull = JointedLimb::Pull;

constexpr int kLooks = 5;
/// Degrees by which an arm for one side leans out to it.
constexpr float kSideLean = 20;

/// A fist or claw winds up, then flies at the enemy's nearest point.
constexpr Push kPunch[]{{.from = 0, .until = 0.2f, .force = -250}, {.from = 0.2f, .until = 0.6f, .force = 1400}};
/// A blade or hammer is raised, then brought down on the point that the strike began at.
constexpr Push kChop[]{{.from = 0, .until = 0.4f, .pull = Pull::Up, .force = 500},
                       {.from = 0.4f, .until = 0.7f, .force = 2000}};
/// A spear is drawn back along the forearm, then thrust.
constexpr Push kThrust[]{{.from = 0, .until = 0.4f, .body = 1, .pull = Pull::BackFromTarget, .force = 800},
                         {.from = 0, .until = 0.4f, .force = 300},
                         {.from = 0.4f, .until = 0.7f, .force = 2000}};

constexpr JointedLimb::Kind punchKind(std::string_view creature) {
  return {.creature = creature,
          .pause = {1.5f, 2.25f},
          .strikeLength = 0.6f,
          .weaponOn = 0.2f,
          .weaponOff = 0.6f,
          .pushes = kPunch,
          .strikeDrives = {{{1000, 100}, {300, 30}, {100, 10}}}};
}

constexpr JointedLimb::Kind weaponKind(std::string_view creature, std::span<const Push> pushes) {
  return {.creature = creature,
          .pause = {1.6f, 2.2f},
          .strikeLength = 0.8f,
          .weaponOn = 0.4f,
          .weaponOff = 0.8f,
          .locksTarget = true,
          .pushes = pushes,
          .strikeDrives = {{{1000, 100}, {300, 30}, {10, 1}}}};
}

constexpr JointedLimb::Kind kFistKind = punchKind("arms/puncher");
constexpr JointedLimb::Kind kClawKind = punchKind("arms/claw");
constexpr JointedLimb::Kind kSwordKind = weaponKind("arms/sword", kChop);
constexpr JointedLimb::Kind kHammerKind = weaponKind("arms/hammer", kChop);
constexpr JointedLimb::Kind kSpearKind = weaponKind("arms/spear", kThrust);

/// What a spear's point holds: it lets go when the thrust is spent.
constexpr ClawHookSettings kSpearHold{
    .maximumBiteForce = 3000, .pierceTime = {0.4f, 0.6f}, .minTimeBetweenPiercing = 0.5f, .canBiteEvenIfBitten = true};

enum class Grip { Fist, Blade, Spear };

/// One kind of arm, in every look.
struct ArmKind {
  const JointedLimb::Kind* kind;
  std::string_view name;
  std::string_view title;
  Grip grip;
  std::string_view sound;
  float hitDamage;
  float price;
};

constexpr ArmKind kClaw{&kClawKind, "claw", "Claw Arm", Grip::Fist, "arm_claw", 45, 15};
constexpr ArmKind kFist{&kFistKind, "puncher", "Puncher", Grip::Fist, "arm_fist", 40, 15};
constexpr ArmKind kSword{&kSwordKind, "sword", "Sword Arm", Grip::Blade, "arm_sword", 55, 20};
constexpr ArmKind kHammer{&kHammerKind, "hammer", "Hammer Arm", Grip::Blade, "arm_hammer", 75, 25};
constexpr ArmKind kSpear{&kSpearKind, "spear", "Spear Arm", Grip::Spear, "arm_spear", 150, 20};

void arm(JointedLimb& limb, const ArmKind& kind) {
  Object& weapon = limb.weapon();
  switch (kind.grip) {
    case Grip::Fist: {
      auto& fist = weapon.add<KickSoundAndInflicter>();
      fist.hitDamage = kind.hitDamage;
      fist.punchSound = sound(kind.sound);
      return;
    }
    case Grip::Blade: {
      auto& blade = weapon.add<SwordOnHand>();
      blade.hitDamage = kind.hitDamage;
      blade.hitSound = sound(kind.sound);
      weapon.add<SwordOnHandTriggerDetector>().swordOnHand = blade;
      return;
    }
    case Grip::Spear: {
      constexpr float kPointRadius = 0.08f;
      auto& spear = weapon.add<SpearOnHand>();
      spear.hitDamage = kind.hitDamage;
      const Vec3 from = weapon.toLocalPoint(limb.object().findDescendant("pointFrom")->position());
      const Vec3 to = weapon.toLocalPoint(limb.object().findDescendant("pointTo")->position());
      spear.piercer = limb.addHook(weapon, from, to, kPointRadius, kSpearHold);
      spear.piercer->optionalHitSound->hitSound = sound(kind.sound);
      return;
    }
  }
}

/// The model of look 1 is the kind's own, and the others are named after it with their number.
std::string lookModel(const ArmKind& kind, int look) {
  return look == 1 ? fmt::format("weapons/arms/{}", kind.name) : fmt::format("weapons/arms/{}{}", kind.name, look);
}

PrefabEntry armEntry(int index, std::string name, const ArmKind& kind, int look, float lean) {
  PrefabEntry entry{.index = index,
                    .name = std::move(name),
                    .title = std::string(kind.title),
                    .price = kind.price,
                    .height = 0.9f,
                    .model = lookModel(kind, look),
                    .group = "arms"};
  entry.build = [&kind, model = entry.model, lean](Object& root) {
    arm(JointedLimb::build(root, *kind.kind, {model, lean}), kind);
  };
  return entry;
}

/// The keys of one look's left and right arm.
struct SidedKeys {
  int left;
  int right;
};

/// Looks 1 to 4 of a kind were numbered together, left and right in turn, and look 5 came later.
void addSided(PrefabTable& table, const ArmKind& kind, std::string_view stem, std::span<const SidedKeys, kLooks> keys) {
  for (int look = 1; look <= kLooks; ++look) {
    const SidedKeys& pair = keys[look - 1];
    table.push_back(armEntry(pair.left, fmt::format("{}{}L", stem, look), kind, look, kSideLean));
    table.push_back(armEntry(pair.right, fmt::format("{}{}R", stem, look), kind, look, -kSideLean));
  }
}

constexpr std::array<SidedKeys, kLooks> handKeys(int first, int fifth) {
  return {
      {{first, first + 1}, {first + 2, first + 3}, {first + 4, first + 5}, {first + 6, first + 7}, {fifth, fifth + 1}}};
}

}  // namespace

PrefabTable meleeArmPrefabs() {
  PrefabTable table{
      armEntry(4023, "arm1", kClaw, 1, 0),
      armEntry(4196, "arm2", kClaw, 2, 0),
      armEntry(4197, "arm3", kClaw, 3, 0),
      BoxingGlove::prefab(4192),
  };
  // The first punchers' names carry no L.
  constexpr int kLeftPunchers[]{4036, 4037, 4038, 4039};
  constexpr int kRightPunchers[]{4058, 4059, 4060, 4061};
  for (int look = 1; look < kLooks; ++look) {
    table.push_back(armEntry(kLeftPunchers[look - 1], fmt::format("puncher{}", look), kFist, look, kSideLean));
    table.push_back(armEntry(kRightPunchers[look - 1], fmt::format("puncher{}R", look), kFist, look, -kSideLean));
  }
  table.push_back(armEntry(4230, "puncher5L", kFist, kLooks, kSideLean));
  table.push_back(armEntry(4231, "puncher5R", kFist, kLooks, -kSideLean));
  addSided(table, kSword, "handWithSword", handKeys(4062, 4232));
  addSided(table, kHammer, "handWithHammer", handKeys(4070, 4234));
  addSided(table, kSpear, "handWithSpear", handKeys(4078, 4236));
  return table;
}

}  // namespace tussle
