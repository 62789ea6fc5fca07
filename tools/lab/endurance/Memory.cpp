#include "lab/endurance/Memory.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

#include "content/models/Models.h"
#include "engine/core/HeapUse.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "lab/endurance/RandomMap.h"
#include "lab/units/Arena.h"
#include "sandbox/spawners/Spawner.h"
#include "shell/settings/GameSettings.h"
#include "units/framework/core/IAnimal.h"

namespace tussle::lab {
namespace {

/// Bytes. Between two samples that follow alike moments, what the game holds differs by a few kilobytes; a leak of a
/// kilobyte a battle reaches this over a quarter of 64 battles.
constexpr std::ptrdiff_t kGrowthOverBattles = 16 * 1024;
/// Bytes, over a quarter of the rounds: two spent spears left lying about, of some 2 KB each. Without them what rises
/// is less than a kilobyte over the fourth quarter of 20 rounds, and 3.5 KB over an hour: lists that keep the room of
/// their busiest moment.
constexpr std::ptrdiff_t kGrowthWhileSpawning = 4 * 1024;
/// Metres from the middle to the ring on which the units, or their spawners, stand.
constexpr float kRingRadius = 38;
/// Seconds of a round: the fight, and then the wait for the last corpse to be removed.
constexpr float kSpawningTime = 18;
constexpr float kClearingTime = 12;
constexpr int kAliveAtOnce = 2;
/// Seconds in the editor after a battle before memory is measured.
constexpr float kSettlingTime = 6;
constexpr int kChampion = 33;

/// The `number`th of `count` places round the middle, facing it. Neighbours are enemies.
MapUnitRecord onRing(int prefabIndex, std::size_t number, std::size_t count) {
  const Quat facing = fromYaw(360.f * number / count);
  return {prefabIndex, facing * kForward * -kRingRadius, facing, kPlayerTeam + static_cast<int>(number % 2)};
}

SandBoxMap everyUnitArmed(const PrefabsManager& table) {
  const std::vector<int> units = placeableTemplates(table, PrefabKind::Unit);
  const std::vector<int> parts = placeableTemplates(table, PrefabKind::Part);
  SandBoxMap map;
  for (std::size_t i = 0; i < units.size(); ++i) {
    std::vector<AttachedWeaponInfo> mounted;
    for (std::size_t part = i; part < parts.size(); part += units.size()) {
      mounted.push_back({.weaponPrefabIndex = parts[part], .localPosition = kUp * 0.5f, .parentRigidBodyIndex = 1});
    }
    MapUnitRecord& record = map.animals.emplace_back(onRing(units[i], i, units.size()));
    MapUnitRecordUtil::setUnitSettings(record, {.team = record.team});
    MapUnitRecordUtil::setAttachedWeapons(record, mounted);
  }
  return map;
}

SandBoxMap spawnersOf(const std::vector<int>& units) {
  constexpr int kEndless = 1'000'000;
  SandBoxMap map;
  for (std::size_t i = 0; i < units.size(); ++i) {
    MapUnitRecord& record = map.buildingParts.emplace_back(onRing(kSpawnerIndex, i, units.size()));
    MapUnitRecordUtil::setIsStatic(record, true);
    MapUnitRecordUtil::setSpawnerSettings(record, {.team = record.team,
                                                   .unitPrefabIndex = units[i],
                                                   .maxUnitsToBeSpawned = kEndless,
                                                   .maxUnitsOfThisTypeAtAGivenTime = kAliveAtOnce,
                                                   .maxUnitsOfAnyTypeAtAGivenTime = kEndless,
                                                   .spawnPeriod = 3});
  }
  MapUnitRecord& champion = map.animals.emplace_back(kChampion, Vec3(0), fromYaw(0));
  MapUnitRecordUtil::setUnitSettings(champion, {.healthMultiplier = kEndless});
  return map;
}

/// The allocator keeps a few freed small blocks of each size for the thread that freed them, and counts them as in use:
/// as more sizes come to be kept, that read as a slow rise. Filled to the brim, they count the same in every sample.
void fillFreedBlockCache() {
  constexpr std::size_t kKeptOfEachSize = 7;
  constexpr std::size_t kHeader = sizeof(std::size_t);
  constexpr std::size_t kSmallestBlock = 32;
  constexpr std::size_t kLargestKeptBlock = 1040;
  constexpr std::size_t kBlockStep = 16;
  std::array<void*, kKeptOfEachSize> blocks{};
  for (std::size_t size = kSmallestBlock; size <= kLargestKeptBlock; size += kBlockStep) {
    for (void*& block : blocks) {
      block = std::malloc(size - kHeader);         // NOLINT(*-no-malloc)
      asm volatile("" : : "r"(block) : "memory");  // Not to be left out as unused.
    }
    for (void* block : blocks) std::free(block);  // NOLINT(*-no-malloc)
  }
}

/// Bytes that the game holds, without the room that the physics keeps for its next steps: that room follows the peaks
/// of the last few seconds, and would read as a swing of some 100 KB from one sample to the next.
std::size_t heldBytes() {
  handBackPhysicsRoom();
  fillFreedBlockCache();
  return heapBytesInUse();
}

/// A mesh is loaded when a thing of its model is first made, and stays for the run: one for each model. Some are first
/// made after dozens of battles (a thrown dung ball), so every one is loaded before the first sample.
void loadEveryModel() {
  for (const std::string& name : modelNames()) modelMesh(name);
}

void letSpawnersProduce(bool produce) {
  for (Spawner* spawner : Spawner::spawners())
    spawner->settings.maxUnitsOfThisTypeAtAGivenTime = produce ? kAliveAtOnce : 0;
}

}  // namespace

std::ptrdiff_t MemoryCurve::lateGrowth() const {
  const std::size_t quarter = std::max<std::size_t>(samples.size() / 4, 1);
  if (samples.size() < 2 * quarter) throw std::invalid_argument("The run is too short to show a trend");
  const auto late = std::span(samples).last(2 * quarter);
  return static_cast<std::ptrdiff_t>(std::ranges::min(late.last(quarter)) - std::ranges::min(late.first(quarter)));
}

bool MemoryCurve::isFlat() const {
  return lateGrowth() <= allowedGrowth;
}

MemoryCurve memoryOverBattles(int battles, float secondsEach, int seed) {
  const FreshStart freshStart(seed);
  SandboxBench bench;
  GameSettings::setGoreOn();
  bench.open(everyUnitArmed(bench->prefabsManager));
  loadEveryModel();
  MemoryCurve curve{.allowedGrowth = kGrowthOverBattles};
  for (; battles > 0; --battles) {
    bench.startBattle();
    bench.runUntilDecided(secondsEach);
    bench->battleEnd.endBattle();
    bench.run(kSettlingTime);
    curve.samples.push_back(heldBytes());
  }
  return curve;
}

MemoryCurve memoryOverSpawning(float seconds, int seed, std::vector<int> units) {
  const FreshStart freshStart(seed);
  SandboxBench bench;
  GameSettings::setGoreOn();
  if (units.empty()) units = placeableTemplates(bench->prefabsManager, PrefabKind::Unit);
  bench.open(spawnersOf(units));
  loadEveryModel();
  bench.startBattle();
  const Ref<Object>& spawned = bench->placedThings.spawnedItems;
  MemoryCurve curve{.allowedGrowth = kGrowthWhileSpawning};
  for (int round = roundToInt(seconds / (kSpawningTime + kClearingTime)); round > 0; --round) {
    letSpawnersProduce(true);
    bench.run(kSpawningTime);
    letSpawnersProduce(false);
    bench.run(0.5f);
    if (spawned->children().empty()) logFault("The spawners made nothing");
    for (IAnimal* survivor : PlacedThings::allIn<IAnimal>(spawned)) survivor->kill();
    bench.run(kClearingTime - 0.5f);
    for (const Object* corpse : spawned->children()) logFault("A spawned {} was not removed", corpse->name);
    curve.samples.push_back(heldBytes());
  }
  return curve;
}

}  // namespace tussle::lab
