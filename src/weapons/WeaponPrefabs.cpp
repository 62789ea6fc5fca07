#include "weapons/WeaponPrefabs.h"

#include "weapons/explosives/Dynamite.h"
#include "weapons/guns/MachineGun2.h"
#include "weapons/mounted/AnimalArmor.h"
#include "weapons/mounted/Ballista.h"
#include "weapons/mounted/FillerWeapon.h"
#include "weapons/mounted/Harpoon.h"
#include "weapons/mounted/MeleeArms.h"
#include "weapons/mounted/Spikes.h"

namespace tussle {
namespace {

constexpr float kSpikePrice = 8;

/// A point holds on, and an edge cuts deeper but lets go sooner.
constexpr ClawHookSettings kPoint{
    .maximumBiteForce = 1500, .pierceTime = {1, 2}, .damagePerSecond = 250, .canBiteEvenIfBitten = true};
constexpr ClawHookSettings kEdge{.maximumBiteForce = 500,
                                 .pierceTime = {0.3f, 0.5f},
                                 .minTimeBetweenPiercing = 0.4f,
                                 .damagePerSecond = 350,
                                 .canBiteEvenIfBitten = true};

/// `group` is the palette's.
PrefabEntry part(int index, std::string name, std::string title, std::string group, float price, float height,
                 void (*build)(Object&)) {
  std::string model = "weapons/" + name;
  return {.index = index,
          .name = std::move(name),
          .title = std::move(title),
          .price = price,
          .height = height,
          .model = std::move(model),
          .build = build,
          .group = std::move(group)};
}

template <class Kind>
PrefabEntry spike(int index, std::string name, std::string title, std::string group, Vec3 point, float radius,
                  ClawHookSettings hook) {
  PrefabEntry entry = part(index, std::move(name), std::move(title), std::move(group), kSpikePrice, point.y, nullptr);
  entry.build = [=, model = entry.model](Object& root) { Kind::build(root, {model, point, radius, hook}); };
  return entry;
}

PrefabEntry armour(int index, std::string name, std::string title, std::string group, float height) {
  PrefabEntry entry = part(index, std::move(name), std::move(title), std::move(group), 0, height, nullptr);
  entry.build = [model = entry.model](Object& root) { AnimalArmor::build(root, model); };
  return entry;
}

}  // namespace

PrefabTable weaponPrefabs() {
  PrefabTable table{
      part(4000, "piercer", "Piercer", "blades", 5, 0.95f, Piercer::build),
      part(4001, "dynamite", "Dynamite", "guns", 25, 0.3f, Dynamite::build),
      part(4002, "machineGun", "Machine Gun", "guns", 200, 0.9f, MachineGun2::build),
      part(4005, "harpoon", "Harpoon", "guns", 10, 0.65f, Harpoon::build),
      part(4089, "ballista", "Ballista", "guns", 40, 0.7f, Ballista::build),
      spike<Spike>(4006, "spike", "Spike", "blades", {0, 0.95f, 0}, 0.14f, kPoint),
      spike<Spike>(4204, "blade1a", "Blade", "blades", {0, 1.25f, 0}, 0.18f, kEdge),
      spike<Spike>(4210, "blade2a", "Scythe", "blades", {0, 1, 0.45f}, 0.22f, kEdge),
      spike<OrganicSpike>(4028, "spike1", "Horn", "blades", {0, 0.9f, 0.25f}, 0.15f, kPoint),
      armour(4019, "shield1", "Round Shield", "armour", 0.15f),
      armour(4020, "shield2", "Kite Shield", "armour", 0.15f),
      armour(4052, "platform1", "Platform", "armour", 0.2f),
  };
  for (PrefabEntry& arm : meleeArmPrefabs()) table.push_back(std::move(arm));
  for (PrefabEntry& filler : fillerPrefabs()) table.push_back(std::move(filler));
  return table;
}

}  // namespace tussle
