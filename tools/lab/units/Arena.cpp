/*
 * Sets up a flat, walled field with the game's templates, on which units are placed and stepped
 * through time. The constructor restarts the process state before the scene and its services
 * exist; each way of placing a unit then ends in the overload that creates and deploys it. Units
 * wait with their AI off until `startBattle`, and `runUntil` advances the scene in fixed steps.
 */
#include "lab/units/Arena.h"

#include <fmt/core.h>

#include "app/TemplateTable.h"
#include "engine/core/ProcessState.h"
#include "engine/physics/Collider.h"
#include "engine/render/Land.h"
#include "engine/render/Lighting.h"
#include "sandbox/world/Landscape.h"
#include "units/framework/core/OpenField.h"
#include "units/framework/dummy/DummyEnemyAnimal.h"

namespace tussle::lab {
namespace {

constexpr int kGroundPoints = 201;
constexpr float kGroundSpacing = 4;
constexpr Vec3 kSunDirection{-0.55f, -0.72f, -0.35f};
/// Longer than the editor's properties take to reach a unit.
constexpr float kSettlingTime = 0.2f;

int latestSeed = 1;

void addGround(Object& ground) {
  // Made once and shared by all arenas, which is possible because it is constant: 201 * 201
  // heights of 0.
  static const auto kLevel = std::make_shared<const HeightField>(kGroundPoints, kGroundPoints, kGroundSpacing,
                                                                 std::vector<float>(kGroundPoints * kGroundPoints));
  ground.setLayer(Layer::Ground);
  ground.add<HeightFieldCollider>(kLevel).setFriction(1);
  addLevelGround(ground);
  // Walled at its rim, as a map's field is, so that what is driven off it meets a wall and does not fall for ever.
  constexpr float kReach = (kGroundPoints - 1) * kGroundSpacing / 2;
  // The field spans 200 gaps of 4 m, so the walls stand 400 m from the middle.
  addWalls(ground, "Border", Vec2(kReach), Layer::Default);
}

}  // namespace

const PrefabEntry& unitEntry(const PrefabsManager& prefabs, int prefabIndex) {
  const PrefabEntry* entry = prefabs.find(prefabIndex);
  // An index that belongs to a block or a part is refused like one that is missing.
  if (entry && entry->kind() == PrefabKind::Unit) return *entry;
  throw std::invalid_argument(fmt::format("There is no unit {}; 'list' names them", prefabIndex));
}

FreshStart::FreshStart(int seed) {
  restartProcessState(seed);
  latestSeed = seed;
}

int FreshStart::seed() {
  return latestSeed;
}

Arena::Arena(int seed) : freshStart_(seed) {
  Object& services = scene_.createObject("Services");
  prefabs_ = services.add<PrefabsManager>(templateTable());
  battlefield_ = services.add<OpenField>();
  addGround(scene_.createObject("Ground"));
  scene_.createObject("Sun", {.rotation = lookRotation(kSunDirection)}).add<SunLight>(daySky().ownLight);
}

IAnimal& Arena::place(int prefabIndex, const Vec3& position, float yaw, const UnitSettings& settings) {
  return place(unitEntry(*prefabs_, prefabIndex), {position, fromYaw(yaw)}, settings);
}

IAnimal& Arena::placeDummy(const Vec3& position, const UnitSettings& settings) {
  // The dummy faces the middle of the field, and the height of its position does not tilt it.
  return place(DummyEnemyAnimal::prefab(), {position, lookRotation(horizontal(-position))}, settings);
}

IAnimal& Arena::place(const PrefabEntry& entry, const Pose& pose, const UnitSettings& settings) {
  IAnimal& animal = entry.create(pose, settings.scale).get<IAnimal>();
  deployUnit(animal, settings, *battlefield_, *prefabs_);
  return animal;
}

void Arena::startBattle() {
  run(kSettlingTime);
  // Walks over a copy, so the loop stays valid if the register changes while the AIs are switched
  // on.
  for (const auto& animal : std::vector(IAnimal::animalRegister)) animal->turnOnAI();
}

bool Arena::runUntil(const std::function<bool()>& done, float limit) {
  // The limit is turned into a whole number of steps beforehand, so no rounding error adds up.
  // `done` is not asked before the first step, and a limit that rounds to 0 steps answers false at
  // once.
  for (int step = roundToInt(limit / kStep); step > 0; --step) {
    scene_.runFrame(kStep);
    if (done()) return true;
  }
  return false;
}

}  // namespace tussle::lab
