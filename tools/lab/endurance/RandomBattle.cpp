#include "lab/endurance/RandomBattle.h"

#include <fmt/ranges.h>
#include <algorithm>

#include "content/landscapes/Landscapes.h"
#include "engine/core/Log.h"
#include "engine/physics/CollisionGeometry.h"
#include "lab/endurance/RandomMap.h"
#include "lab/units/Arena.h"
#include "sandbox/world/LandscapeMapManager.h"
#include "shell/settings/GameSettings.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"

namespace tussle::lab {
namespace {

/// Metres by which the middle of a main body may be under the ground, or beyond the border.
constexpr float kTolerance = 1;
constexpr float kInterferencesPerSecond = 0.4f;
/// Metres from the middle.
constexpr float kOrderReach = 70;
/// Seconds. A player may watch on after the verdict, while corpses settle and what was fired lands.
constexpr float kAftermath = 3;

/// Watches the living and the dead, and reports each once.
class FieldWatch {
public:
  explicit FieldWatch(const Sandbox& sandbox)
      : things_(sandbox.placedThings),
        name_(std::ranges::find(landscapeTable(), sandbox.mainScript.getLandscape(), &LandscapeEntry::index)->name),
        field_(battlefield(name_)) {
    for (const Object* unit : things_.animals->children()) {
      const auto* mainBody = unit->findInChildren<IAnimalRigidBodyControl>();
      if (!mainBody || isInside(mainBody->position(), 0)) continue;
      // The field has no walls in the editor: a unit placed by a cliff may tumble out of it there, and dies in the
      // death net as the battle begins. One placed within its walls is already beyond the border.
      logWarning("{} stood beyond the border of {} as the battle began", unit->name, name_);
      reported_.insert(unit);
    }
  }

  void look() {
    for (const Ref<Object>& container : {things_.animals, things_.spawnedItems}) {
      for (const Object* unit : container->children()) {
        if (const auto* mainBody = unit->findInChildren<IAnimalRigidBodyControl>()) lookAt(*unit, mainBody->position());
      }
    }
  }

private:
  bool isInside(const Vec3& at, float tolerance = kTolerance) const {
    return std::abs(at.x) < field_.reach.x + tolerance && std::abs(at.z) < field_.reach.y + tolerance;
  }

  void lookAt(const Object& unit, const Vec3& at) {
    const bool isInside = this->isInside(at);
    if (isInside && at.y > field_.ground->surfaceAt(at.x, at.z).height - kTolerance) return;
    if (!reported_.insert(&unit).second) return;
    logFault("{} (scale {:.2f}) is {} of {} at ({:.1f}, {:.1f}, {:.1f}) after {:.2f} s", unit.name, unit.scale().x,
             isInside ? "under the ground" : "beyond the border", name_, at.x, at.y, at.z, now() - start_);
  }

  const PlacedThings& things_;
  std::string_view name_;
  const Battlefield& field_;
  float start_ = now();
  std::set<const Object*> reported_;
};

/// What a player can do to a running battle: an order to some units, or slow motion.
void interfere(const Sandbox& sandbox, Random& random) {
  if (random.chance(0.15f)) return sandbox.timeSpeedControl.toggleSlowMotion();
  if (IAnimal::animalRegister.empty()) return;
  sandbox.unitSelector.clearSelectedAnimals();
  for (const Ref<IAnimal>& animal : IAnimal::animalRegister) {
    if (animal->getTeam() == kPlayerTeam && random.chance(0.4f)) sandbox.unitSelector.select(*animal);
  }
  const Vec3 goal = random.chance(0.5f) ? random.pick(IAnimal::animalRegister)->getHeightReferencePos()
                                        : randomPlace(sandbox.mainScript.getLandscape(), kOrderReach, random);
  sandbox.unitSelector.order({goal + kUp * 30.f, kDown});
}

/// The template of each thing in the scene, and after a unit those of its parts.
std::vector<int> inventory(SandboxMainScript& mainScript) {
  mainScript.saveMap();
  const SandBoxMap& map = mainScript.sandBoxMap;
  std::vector<int> templates;
  for (const MapUnitRecord& unit : map.animals) {
    templates.push_back(unit.unitPrefabIndex);
    const std::vector<AttachedWeaponInfo> parts = MapUnitRecordUtil::getAttachedWeapons(unit).value();
    for (const AttachedWeaponInfo& part : parts) templates.push_back(part.weaponPrefabIndex);
  }
  for (const auto* records : {&map.buildingParts, &map.landscapeItems, &map.weaponItems}) {
    for (const MapUnitRecord& record : *records) templates.push_back(record.unitPrefabIndex);
  }
  return templates;
}

}  // namespace

BattleReport fightRandomBattle(int seed, float seconds, Coverage& coverage,
                               const std::function<void(Scene&)>& afterStep, int squadTemplate) {
  const int faultsBefore = faultCount();
  const FreshStart freshStart(seed);
  Random random(seed);
  SandboxBench bench;
  if (random.chance(0.7f)) GameSettings::setGoreOn();
  editRandomMap(bench, random, squadTemplate);
  const std::vector<int> placed = inventory(bench->mainScript);
  coverage.templates.insert(placed.begin(), placed.end());
  coverage.landscapes.insert(bench->mainScript.getLandscape());

  bench.startBattle();
  FieldWatch watch(bench.sandbox());
  BattleReport report = watchBattle(bench.scene(), seconds, [&] {
    watch.look();
    if (random.chance(kInterferencesPerSecond * kStep)) interfere(bench.sandbox(), random);
    if (afterStep) afterStep(bench.scene());
  });
  FlingWatch aftermathFlings(bench.scene());
  for (int step = roundToInt(kAftermath / kStep); step > 0; --step) {
    bench.scene().runFrame(kStep);
    watch.look();
    aftermathFlings.look();
  }
  if (aftermathFlings.fastest().metresPerSecond > report.fastest.metresPerSecond) {
    report.fastest = aftermathFlings.fastest();
  }

  bench->battleEnd.endBattle();
  bench.run(0.2f);
  if (const std::vector<int> restored = inventory(bench->mainScript); restored != placed) {
    logFault("The map held {} and came back as {}", fmt::join(placed, " "), fmt::join(restored, " "));
  }
  report.faults = faultCount() - faultsBefore;
  return report;
}

}  // namespace tussle::lab
