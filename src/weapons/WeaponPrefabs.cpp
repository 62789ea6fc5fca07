/*
 * Gathers the weapons, armour and spikes into one table, in which an entry holds its index, its
 * model path and the function that later builds it on an object. The common fields are filled in
 * by part; where the builder needs to know its model or shape, a helper passes none and then sets
 * a lambda that carries copies of them. Nothing is built while the table is put together. The
 * spikes, the plasma beams and the tables of other units are appended after the entries written
 * out here.
 */
#include "weapons/WeaponPrefabs.h"

#include "content/models/Models.h"

#include "weapons/explosives/Dynamite.h"
#include "weapons/guns/MachineGun2.h"
#include "weapons/mounted/AnimalArmor.h"
#include "weapons/mounted/Ballista.h"
#include "weapons/mounted/FillerWeapon.h"
#include "weapons/mounted/FlameThrower.h"
#include "weapons/mounted/Harpoon.h"
#include "weapons/mounted/JetEngine.h"
#include "weapons/mounted/LightningGun.h"
#include "weapons/mounted/MeleeArms.h"
#include "weapons/mounted/MissileLauncher2.h"
#include "weapons/mounted/PlasmaBeam.h"
#include "weapons/mounted/RocketLauncher.h"
#include "weapons/mounted/Rotator.h"
#include "weapons/mounted/Spikes.h"
#include "weapons/mounted/Tentacles.h"

namespace tussle {
namespace {

constexpr float kSpikePrice = 8;

/// A point holds on, and an edge cuts deeper but lets go sooner.
constexpr ClawHookSettings kPoint{
    .maximumBiteForce = 1500, .pierceTime = {1, 2}, .damagePerSecond = 250, .canBiteEvenIfBitten = true};
// Held for its full time, a point deals 250 to 500 at 250 a second, while an edge deals 105 to 175
// at 350 a second and then has to wait before it can pierce again.
constexpr ClawHookSettings kEdge{.maximumBiteForce = 500,
                                 .pierceTime = {0.3f, 0.5f},
                                 .minTimeBetweenPiercing = 0.4f,
                                 .damagePerSecond = 350,
                                 .canBiteEvenIfBitten = true};

/// `group` is the palette's.
PrefabEntry part(int index, std::string name, std::string title, std::string group, float price, float height,
                 void (*build)(Object&)) {
  // The path is made first because the name is moved away in the next statement: "spike" gives
  // "weapons/spike". A model's file name and its entry's name are therefore the same, and have to
  // be changed together.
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

/// A shape of spike, blade or horn, as its first look has it.
struct SpikeRow {
  // Only a view, and the row is copied into builders that outlive the call, so the text has to
  // last as long as they do. The literals used below do.
  std::string_view title;
  // Its y also serves as the entry's height, for every look of the shape alike.
  Vec3 point;
  float radius = 0;
  ClawHookSettings hook;
};

/// A key and the name of its template and model.
struct Look {
  int index;
  std::string_view name;
};

/// Every look of one shape. The first is the shape's own model; the point of each other grows with its model.
template <class Kind>
void addSpikes(PrefabTable& table, const SpikeRow& row, std::initializer_list<Look> looks) {
  // Takes the first look without a test, so the list must not be empty. Its model is the measure
  // for all the others, and putting another look first would change the size of every point in the
  // row.
  const std::string shape = "weapons/" + std::string(looks.begin()->name);
  for (const auto& [index, name] : looks) {
    PrefabEntry entry =
        part(index, std::string(name), std::string(row.title), "blades", kSpikePrice, row.point.y, nullptr);
    // Set afterwards because part takes a plain function pointer, which a lambda with captures
    // cannot become. The captures are copies, since the row and the entry are gone by the time it
    // is called.
    entry.build = [row, shape, model = entry.model](Object& root) {
      // Measured when a spike is built and not when the table is made, so the table needs no
      // meshes. Only the heights are compared: a model 1.2 m tall beside a first look of 1 m gives
      // 1.2, which turns a point at 0.95 m into 1.14 m and a radius of 0.14 into 0.168. The first
      // look is divided by itself and keeps its row's numbers.
      const float growth = modelMesh(model)->bounds.size().y / modelMesh(shape)->bounds.size().y;
      Kind::build(root, {model, row.point * growth, row.radius * growth, row.hook});
    };
    table.push_back(std::move(entry));
  }
}

// The price is fixed at 0, and all that sets one piece apart when it is built is its model.
PrefabEntry armour(int index, std::string name, std::string title, std::string group, float height) {
  PrefabEntry entry = part(index, std::move(name), std::move(title), std::move(group), 0, height, nullptr);
  entry.build = [model = entry.model](Object& root) { AnimalArmor::build(root, model); };
  return entry;
}

/// A block's solid is a box of its own, and its model is dressed within it. These are the boxes round the blocks'
/// first, plain models, so that the look can change and the fights stay as they were.
PrefabEntry block(int index, std::string name, float height, const Bounds& solid) {
  PrefabEntry entry = part(index, std::move(name), "Armour Block", "armour", 0, height, nullptr);
  // The bounds are copied into the lambda because the parameter refers to a temporary that the
  // caller writes in braces and that does not outlast the table's making.
  entry.build = [model = entry.model, solid](Object& root) { AnimalArmor::build(root, model, solid); };
  return entry;
}

/// One emitter in five glows.
void addPlasmaBeams(PrefabTable& table) {
  // The indices run on from here in the order of kPlasmaGlows, so moving a glow within that list
  // changes the index of its entry. The glow's colour name also ends the entry's name, and with it
  // the model path, so every glow needs a model of its own.
  constexpr int kFirst = 4281;
  for (int i = 0; i < std::ssize(kPlasmaGlows); ++i) {
    const PlasmaGlow& glow = kPlasmaGlows[i];
    PrefabEntry entry =
        part(kFirst + i, "plasmaBeam" + std::string(glow.colour), "Plasma Beam", "guns", 200, 0.8f, nullptr);
    entry.build = [model = entry.model, colour = glow.glow](Object& root) { PlasmaBeam::build(root, model, colour); };
    table.push_back(std::move(entry));
  }
}

}  // namespace

// The entries stand in an order of their own, not by index: 4089 comes between 4005 and 4003.
// Nothing here looks for an index used twice, so a new one has to be checked against the helpers'
// entries as well.
PrefabTable weaponPrefabs() {
  PrefabTable table{
      part(4000, "piercer", "Piercer", "blades", 5, 0.95f, Piercer::build),
      part(4001, "dynamite", "Dynamite", "guns", 25, 0.3f, Dynamite::build),
      part(4002, "machineGun", "Machine Gun", "guns", 200, 0.9f, MachineGun2::build),
      part(4005, "harpoon", "Harpoon", "guns", 10, 0.65f, Harpoon::build),
      part(4089, "ballista", "Ballista", "guns", 40, 0.7f, Ballista::build),
      part(4003, "missileLauncher", "Missile Launcher", "guns", 50, 0.55f, MissileLauncher2::build),
      part(4343, "rocketLauncher", "Rocket Launcher", "guns", 300, 0.7f, RocketLauncher::build),
      part(4354, "flameThrower", "Flame Thrower", "guns", 80, 0.65f, FlameThrower::build),
      part(4280, "lightningGun", "Lightning Gun", "guns", 100, 0.95f, LightningGun::build),
      armour(4019, "shield1", "Round Shield", "armour", 0.15f),
      armour(4020, "shield2", "Kite Shield", "armour", 0.15f),
      armour(4052, "platform1", "Platform", "armour", 0.2f),
      armour(4021, "shield3", "Tower Shield", "armour", 0.15f),
      armour(4022, "shield4", "Spiked Buckler", "armour", 0.2f),
      armour(4344, "shield4a", "Spiked Buckler", "armour", 0.2f),
      armour(4345, "shield5", "Heater Shield", "armour", 0.15f),
      armour(4346, "shield6", "Iron Shield", "armour", 0.15f),
      armour(4347, "shield7", "Hide Shield", "armour", 0.15f),
      armour(4053, "platform2", "Platform", "armour", 0.2f),
      armour(4054, "platform3", "Platform", "armour", 0.2f),
      armour(4055, "platform4", "Platform", "armour", 0.2f),
      armour(4056, "platform5", "Platform", "armour", 0.2f),
      armour(4057, "platform6", "Platform", "armour", 0.2f),
      block(4332, "block1", 0.6f, {{-0.3f, -0.0123606808f, -0.322360694f}, {0.3f, 0.622360706f, 0.322360694f}}),
      block(4333, "block2", 0.6f, {{-0.3f, 4.49628278e-05f, -0.3f}, {0.3f, 0.62f, 0.3f}}),
      block(4334, "block3", 0.6f, {{-0.3f, 4.49628278e-05f, -0.300000042f}, {0.3f, 0.599955082f, 0.300000042f}}),
      block(4335, "block4", 0.16f,
            {{-0.399970233f, 2.97404767e-05f, -0.400000036f}, {0.399970233f, 0.17f, 0.400000036f}}),
      block(4336, "block5", 0.3f, {{-0.15f, 0, -0.6f}, {0.15f, 0.3f, 0.6f}}),
      block(4337, "block6", 1, {{-0.15f, -1.4901147e-10f, -0.167888552f}, {0.15f, 1, 0.167888552f}}),
      block(4338, "block7", 0.8f, {{-0.5f, 0.00166317297f, -0.5f}, {0.5f, 0.824000001f, 0.5f}}),
  };
  addSpikes<Spike>(table, {"Spike", {0, 0.95f, 0}, 0.14f, kPoint}, {{4006, "spike"}});
  addSpikes<Spike>(table, {"Iron Spike", {0, 0.9f, 0}, 0.14f, kPoint},
                   {{4198, "spikeM2a"}, {4199, "spikeM2b"}, {4200, "spikeM2c"}});
  addSpikes<Spike>(table, {"Barbed Spike", {0, 0.95f, 0}, 0.16f, kPoint},
                   {{4201, "spikeM3a"}, {4202, "spikeM3b"}, {4203, "spikeM3c"}});
  addSpikes<Spike>(table, {"Blade", {0, 1.25f, 0}, 0.18f, kEdge},
                   {{4204, "blade1a"},
                    {4205, "blade1b"},
                    {4206, "blade1c"},
                    {4207, "blade1d"},
                    {4208, "blade1e"},
                    {4209, "blade1f"}});
  // The point of a curved shape lies off the upright axis, here 0.45 m forward in z, and grows
  // along both axes with the model. The entry's height stays 1, from y alone.
  addSpikes<Spike>(table, {"Scythe", {0, 1, 0.45f}, 0.22f, kEdge},
                   {{4210, "blade2a"},
                    {4211, "blade2b"},
                    {4212, "blade2c"},
                    {4213, "blade2d"},
                    {4214, "blade2e"},
                    {4215, "blade2f"}});
  addSpikes<Spike>(table, {"Saw Blade", {0, 1.05f, 0.05f}, 0.2f, kEdge},
                   {{4216, "blade3a"},
                    {4217, "blade3b"},
                    {4218, "blade3c"},
                    {4219, "blade3d"},
                    {4220, "blade3e"},
                    {4221, "blade3f"}});
  // The horns go through OrganicSpike instead of Spike, but take the same hook settings as the
  // pointed spikes.
  addSpikes<OrganicSpike>(table, {"Horn", {0, 0.9f, 0.25f}, 0.15f, kPoint}, {{4028, "spike1"}, {4029, "spike1b"}});
  addSpikes<OrganicSpike>(table, {"Curved Horn", {0, 1.02f, 0.08f}, 0.15f, kPoint},
                          {{4030, "spike2"}, {4031, "spike2b"}});
  addSpikes<OrganicSpike>(table, {"Thick Horn", {0, 0.82f, 0.25f}, 0.2f, kPoint},
                          {{4032, "spike3"}, {4033, "spike3b"}});
  addSpikes<OrganicSpike>(table, {"Horn Ridge", {0, 0.78f, 0.1f}, 0.18f, kPoint},
                          {{4034, "spike4"}, {4035, "spike4b"}});
  addPlasmaBeams(table);
  // These loops move the entries out of the tables they walk through, which relies on each
  // function handing over a fresh one; a table kept and shared would be left with emptied entries.
  for (PrefabEntry& arm : meleeArmPrefabs()) table.push_back(std::move(arm));
  for (PrefabEntry& tentacle : tentaclePrefabs()) table.push_back(std::move(tentacle));
  for (PrefabEntry& rotator : rotatorPrefabs()) table.push_back(std::move(rotator));
  for (PrefabEntry& jet : jetEnginePrefabs()) table.push_back(std::move(jet));
  for (PrefabEntry& filler : fillerPrefabs()) table.push_back(std::move(filler));
  return table;
}

}  // namespace tussle
