/*
 * Makes random maps by working the bench's placement tool as a player would: it sets the tool's
 * template and properties, hands it a ray, and runs the bench until the tap has taken effect.
 * `editRandomMap` opens an empty set of random rules and then calls the steps of `RandomEditor` in
 * a fixed order, ending with the one that makes sure of two armies. The steps share one `Random`,
 * so a changed draw in one of them alters all later ones. `heapUp` alone bypasses the tool and
 * writes records into a copy of the map.
 */
#include "lab/endurance/RandomMap.h"

#include "engine/physics/RigidBody.h"
#include "sandbox/world/LandscapeMapManager.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"

namespace tussle::lab {
namespace {

/// Seconds that a tap needs to take effect.
constexpr float kTapTime = 0.08f;
/// Metres from which a tap's ray starts: above the tallest unit, below the top of the unseen walls.
constexpr float kTapDistance = 80;
constexpr int kMostTeams = 4;
constexpr int kMostTries = 400;
/// Metres from the middle.
constexpr float kHeapReach = 12;

SandBoxMap randomRules(Random& random) {
  MapSettings rules;
  rules.setLandscape(random.pick(landscapeTable()).index);
  // The upper bound of `below` is excluded: lighting is 1 to 3, path finding 1 or 2.
  rules.setLighting(random.below(1, 4));
  rules.setPathFinding(random.below(1, 3));
  rules.setDetachWeaponsArmorOnDeathFlag(random.chance(0.5f));
  rules.setWindStrength(random.range(0, 2));
  return rules.sandBoxMap;
}

// Keeps references to the bench, its placer and the random source, so it must not outlive them.
// What is set on the placer stays there until it is set again, which is why each tap or group of
// taps is preceded by `choose`.
class RandomEditor {
public:
  RandomEditor(SandboxBench& bench, Random& random, int squadTemplate)
      : bench_(bench),
        random_(random),
        placer_(bench->unitPlacer),
        radius_(random.range(8, 45)),
        squadTemplate_(squadTemplate) {}

  void addArmies() {
    const int teams = random_.below(2, kMostTeams + 1);
    // There are at least as many squads as teams, and they are dealt out in turn, so each team is
    // tried at least once: 3 teams and 5 squads give the teams 1, 2, 3, 1, 2.
    for (int squad = 0, squads = teams + random_.below(0, 5); squad < squads; ++squad) addSquad(1 + squad % teams);
  }

  /// Where the ground is crowded or deadly, taps are refused: the later ones reach further.
  void makeSureOfTwoArmies() {
    for (const int team : {kPlayerTeam, kUsualOpponent}) {
      // Each failed try widens the radius by a metre. It is not set back, so the second team
      // starts from the reach that the first one needed.
      for (int i = 0; i < kMostTries && bench_->mainScript.countTeam(team).unitCount == 0; ++i, ++radius_) {
        addSquad(team);
      }
    }
  }

  void mountParts() {
    for (int i = random_.below(0, 25); i > 0; --i) {
      choose(PrefabKind::Part);
      placer_.creating(rayAtSomeLimb());
      bench_.run(kTapTime);
    }
  }

  void deleteSomething() {
    placer_.deleting(rayAtSomeLimb());
    bench_.run(kTapTime);
  }

  /// Several taps on one spot stack blocks.
  void scatter(PrefabKind kind, int count) {
    for (; count > 0; --count) {
      choose(kind);
      placer_.placesStaticBlocks = random_.chance(0.3f);
      // The place is drawn once for all of the one to three taps, so that they meet.
      const Vec3 place = somePlace();
      for (int i = random_.below(1, 4); i > 0; --i) tapGround(place);
    }
  }

  /// Some without any limit, as the editor's boxes allow.
  void addSpawner() {
    // This is for the scale and rotation that `choose` also sets; the next line replaces the block
    // by the spawner.
    choose(PrefabKind::Block);
    placer_.setUnitPrefabs(kSpawnerIndex);
    bench_->mainScript.selectedTeam = random_.below(1, kMostTeams + 1);
    const bool endless = random_.chance(0.2f);
    // An endless spawner has all three limits at a million. The others make at most 11 units, with
    // up to 5 of the type at a time.
    placer_.spawnerProperties = {.unitPrefabIndex = someTemplate(PrefabKind::Unit),
                                 .maxUnitsToBeSpawned = endless ? kEndless : random_.below(1, 12),
                                 .maxUnitsOfThisTypeAtAGivenTime = endless ? kEndless : random_.below(1, 6),
                                 .maxUnitsOfAnyTypeAtAGivenTime = endless ? kEndless : 50,
                                 .spawnPeriod = random_.range(0.2f, 3),
                                 .removeCorpses = random_.chance(0.7f),
                                 .canBeDeactivated = random_.chance(0.5f)};
    tapGround(somePlace());
  }

  /// What the editor never lets stand, but a shared file may hold: many things on one spot, and crowds of the
  /// smallest or the largest. The map is opened again, as a file would be.
  void heapUp() {
    // A copy, so what the taps have placed is kept and the heap is added to it.
    SandBoxMap map = bench_->mainScript.sandBoxMap;
    // Near the middle: spread apart, a crowd of giants would reach beyond the border.
    const Vec3 spot = randomPlace(bench_->mainScript.getLandscape(), kHeapReach, random_) + kUp * 0.5f;
    const float scale = random_.pick(std::array{1.f, 1.f, 0.001f, 0.01f, random_.range(3, 10)});
    // Giants come in twos to sixes, all other sizes in crowds of 20 to 149.
    const int count = scale > 1 ? random_.below(2, 7) : random_.below(20, 150);
    const int unit = someTemplate(PrefabKind::Unit);
    for (int i = 0; i < count; ++i) {
      // The reference holds only until the next `emplace_back`, which may move the records. Teams
      // alternate between 1 and 2, so both are in the heap.
      MapUnitRecord& record = map.animals.emplace_back(unit, spot, fromYaw(random_.range(0, 360)), 1 + i % 2);
      MapUnitRecordUtil::setUnitSettings(record, {.team = record.team, .scale = scale});
    }
    const int block = someTemplate(PrefabKind::Block);
    for (int i = random_.chance(0.5f) ? random_.below(20, 400) : 0; i > 0; --i) {
      // The blocks lie a millimetre apart: even 399 of them span less than 0.4 m, so they overlap
      // almost wholly.
      map.buildingParts.emplace_back(block, spot + kUp * (0.001f * static_cast<float>(i)), Quat());
    }
    bench_.open(std::move(map));
  }

private:
  static constexpr int kEndless = 1'000'000;

  int someTemplate(PrefabKind kind) { return random_.pick(placeableTemplates(bench_->prefabsManager, kind)); }
  Vec3 somePlace() { return randomPlace(bench_->mainScript.getLandscape(), radius_, random_); }

  void choose(PrefabKind kind) {
    placer_.setUnitPrefabs(someTemplate(kind));
    placer_.unitScale = random_.pick(std::array{1.f, 0.5f, 2.f, random_.range(0.5f, 2)});
    placer_.placementRotation = random_.range(0, 360);
  }

  void tapGround(const Vec3& place) {
    // The ray starts 80 m above the ground and points straight down: over ground at a height of 3
    // it starts at 83.
    placer_.creating({place + kUp * kTapDistance, kDown});
    bench_.run(kTapTime);
  }

  void addSquad(int team) {
    // Half of the entries are 1, so about a quarter of the squads have neither multiplier changed.
    constexpr std::array kMultipliers{1.f, 1.f, 1.f, 1.f, 0.01f, 0.3f, 5.f, 100.f};
    choose(PrefabKind::Unit);
    // This comes after `choose`, which would otherwise overwrite the template; the scale and
    // rotation drawn there still apply.
    if (squadTemplate_ != 0 && random_.chance(0.5f)) placer_.setUnitPrefabs(squadTemplate_);
    bench_->mainScript.selectedTeam = team;
    placer_.unitProperties = {.aiOverride = random_.chance(0.8f) ? AnimalPropsOverride::kHunt : random_.below(1, 3),
                              .healthMultiplier = random_.pick(kMultipliers),
                              .damageMultiplier = random_.pick(kMultipliers)};
    for (int i = random_.below(1, 13); i > 0; --i) tapGround(somePlace());
  }

  /// The limbs include those of the parts that were mounted before.
  Ray rayAtSomeLimb() {
    // Without units there is nothing to pick from, so the default ray is handed on.
    if (IAnimal::animalRegister.empty()) return {};
    const Object& unit = random_.pick(IAnimal::animalRegister)->object();
    const Vec3 limb = random_.pick(unit.findAllInChildren<RigidBody>())->position();
    const Vec3 side = random_.direction();
    // The ray starts 80 m out on a random side and points back, so that it passes through the
    // limb's position.
    return {limb + side * kTapDistance, -side};
  }

  SandboxBench& bench_;
  Random& random_;
  UnitPlacer& placer_;
  float radius_;
  int squadTemplate_;
};

}  // namespace

std::vector<int> placeableTemplates(const PrefabsManager& table, PrefabKind kind) {
  std::vector<int> indices;
  for (const PrefabEntry& entry : table.entries()) {
    // Parts without a model are left out, whatever else their entry says. The result keeps the
    // table's order and is empty if nothing fits.
    const bool isFiller = kind == PrefabKind::Part && entry.model.empty();
    if (entry.kind() == kind && !isFiller) indices.push_back(entry.index);
  }
  return indices;
}

void editRandomMap(SandboxBench& bench, Random& random, int squadTemplate) {
  bench.open(randomRules(random));
  RandomEditor editor(bench, random, squadTemplate);
  editor.addArmies();
  editor.mountParts();
  editor.scatter(PrefabKind::Block, random.below(0, 12));
  editor.scatter(PrefabKind::LandscapeItem, random.below(0, 4));
  // Of the five values from -2 to 2, three make no spawner at all.
  for (int i = random.below(-2, 3); i > 0; --i) editor.addSpawner();
  if (random.chance(0.15f)) editor.heapUp();
  for (int i = random.below(0, 3); i > 0; --i) editor.deleteSomething();
  if (random.chance(0.3f)) bench->mainScript.undoChange();
  bench.run(kTapTime);
  // This must stay last, as the deletions and the undo before it may have taken a team's units
  // away. The run above lets the undo take effect before units are counted.
  editor.makeSureOfTwoArmies();
}

Vec3 randomPlace(int landscape, float radius, Random& random) {
  // The distance is drawn evenly, not the area, so places crowd towards the middle: half of them
  // fall within half the radius, which is a quarter of the area.
  const Vec3 place = fromYaw(random.range(0, 360)) * kForward * random.range(0, radius);
  return place + kUp * groundHeight(landscape, {place.x, place.z});
}

}  // namespace tussle::lab
