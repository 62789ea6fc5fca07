/*
 * Turns the statements of a map's text into a `SandBoxMap`. `readMapText` runs one `MapReader`
 * over them in order, and `read` picks a handler by keyword; the handlers write rules through
 * `settings_` and append records to the map inside it. Heights of placed things count from the
 * ground, so their places go through `aboveGround`, which needs the landscape to be settled by
 * then. The reader also remembers where the last formation begins, because `attach` equips the
 * whole of it.
 */
#include "sandbox/maps/MapText.h"

#include "content/text/TextFile.h"
#include "sandbox/maps/MapSettings.h"
#include "sandbox/maps/MapUnitRecordUtil.h"
#include "sandbox/maps/TemplateIndices.h"
#include "sandbox/world/LandscapeMapManager.h"

namespace tussle {
namespace {

using namespace MapUnitRecordUtil;

// Bounds what `readCount` reads, and with it the product in `blocks`: 1000 * 1000 * 1000 still
// fits in an int.
constexpr int kMaxCount = 1000;
constexpr float kDefaultRankSpacing = 2;

int readAIMode(Statement& statement) {
  const Value ai = statement.option("ai");
  return ai ? ai.choice<int>({{"hunt", 0}, {"idle", 1}, {"guard", 2}}) : 0;
}

// Serves both `units` and `spawner`. The spawner copies the fields one by one, so a new option
// reaches it only when it is copied there too.
UnitSettings readUnitSettings(Statement& statement) {
  return {.team = statement.option("team").integer(2),
          .aiOverride = readAIMode(statement),
          .detectionRange = statement.option("range").positive(UnitSettings().detectionRange),
          .healthMultiplier = statement.option("health").positive(1),
          .damageMultiplier = statement.option("damage").positive(1),
          .scale = statement.option("scale").positive(1)};
}

int readCount(Statement& statement, std::string_view key, int fallback) {
  const Value count = statement.option(key);
  return count ? count.integerIn(1, kMaxCount) : fallback;
}

class MapReader {
public:
  // The table leads from a keyword to a member function, which reads the rest of the statement
  // itself. A new kind of statement needs a handler and a row here.
  void read(Statement& statement) {
    const auto handler = statement.keywordValue().choice<void (MapReader::*)(Statement&)>({
        {"landscape", &MapReader::landscape},
        {"rules", &MapReader::rules},
        {"limits", &MapReader::limits},
        {"lock", &MapReader::lock},
        {"camera", &MapReader::camera},
        {"wind", &MapReader::wind},
        {"units", &MapReader::units},
        {"attach", &MapReader::attach},
        {"blocks", &MapReader::blocks},
        {"spawner", &MapReader::spawner},
        {"item", &MapReader::item},
    });
    (this->*handler)(statement);
  }

  // Moves the map out, so it must be the last call on a reader.
  SandBoxMap finish() { return std::move(map_); }

private:
  void landscape(Statement& statement) {
    // Places read so far already have the height of the earlier landscape in them, and would hang
    // in the air or sink on another.
    if (hasPlaced_) statement.fail("the landscape must come before what stands on it");
    settings_.setLandscape(statement.next("a landscape").integer());
    if (!LandscapeMapManager::hasMap(settings_.getLandscape())) statement.fail("there is no such landscape");
    if (const Value light = statement.option("light")) {
      settings_.setLighting(light.choice<int>({{"day", 1}, {"dusk", 2}, {"night", 3}}));
    }
  }

  // Writes only what the statement names; the rest keeps the value of an earlier statement or its
  // default.
  void rules(Statement& statement) {
    if (statement.flag("captureTheFlag")) settings_.setWinCondition(WinCondition::CaptureTheFlag);
    if (statement.flag("pathFinding")) settings_.setPathFinding(2);
    if (statement.flag("keepWeapons")) settings_.setDetachWeaponsArmorOnDeathFlag(false);
    if (const Value seconds = statement.option("winAfter")) settings_.setWinAfterTime(seconds.integer());
    if (const Value seconds = statement.option("loseAfter")) settings_.setLoseAfterTime(seconds.integer());
  }

  // Writes both limits each time, so a statement with only a budget also lifts an earlier limit on
  // units. The area lock changes only when it is given.
  void limits(Statement& statement) {
    settings_.setPlayerBudgetLimit(statement.option("budget").integer(MapSettings::kNoArmyLimit));
    settings_.setPlayerUnitCountLimit(statement.option("units").integer(MapSettings::kNoArmyLimit));
    if (const Value quarters = statement.option("areaLock")) settings_.setMapAreaLock(quarters.integerIn(0, 3));
  }

  void lock(Statement& statement) {
    while (statement.hasNext()) {
      settings_.lockUnit(
          statement.next("a palette key").integerIn(MapSettings::kFirstUnitLock, MapSettings::kLastUnitLock));
    }
  }

  void camera(Statement& statement) {
    if (statement.flag("fixed")) settings_.setCameraPanningEnabledFlag(false);
    // Taken as it stands, not from the ground up, so this statement may come before the landscape.
    const Vec3 position = statement.nextVec3("a position");
    settings_.setCameraStart({position, {statement.option("pitch").number(), statement.option("yaw").number(), 0}});
  }

  void wind(Statement& statement) {
    settings_.setWindStrength(statement.next("a strength").number());
    settings_.setWindTurbulence(statement.option("turbulence").number(0));
    settings_.setWindPulse(statement.option("pulse").number(0));
    settings_.setWindPulseFrequency(statement.option("frequency").number(0));
  }

  /// Ranks one behind the other, each centred on the line through the given place.
  void units(Statement& statement) {
    const int index = statement.next("a unit").integer();
    const Pose front = readPlace(statement);
    const int count = readCount(statement, "count", 1);
    // Without `columns`, all stand in one rank.
    const int columns = readCount(statement, "columns", count);
    const float spacing = statement.option("spacing").positive(kDefaultRankSpacing);
    const UnitSettings settings = readUnitSettings(statement);

    // Noted before the units are appended: the formation runs from here to the end of the list.
    firstOfFormation_ = map_.animals.size();
    for (int i = 0; i < count; ++i) {
      const int rank = i / columns;
      // The last rank may be short and is centred by its own length. With 5 units in 3 columns,
      // the front rank has x at -1, 0 and 1 and the second one at -0.5 and 0.5, all times the
      // spacing.
      const int inRank = std::min(columns, count - rank * columns);
      const Vec3 place = front * (Vec3(i % columns - (inRank - 1) / 2.f, 0, -rank) * spacing);
      // The ground is looked up for each unit, so a formation follows a slope.
      setUnitSettings(map_.animals.emplace_back(index, aboveGround(place), front.rotation), settings);
    }
  }

  /// To each unit of the last formation.
  void attach(Statement& statement) {
    if (map_.animals.empty()) statement.fail("there is no unit to attach it to");
    // The units of a formation all carry the same parts, so the last one's list with the new part
    // added is right for each of them. Its slots were written whole by `setAttachedWeapons`, so
    // `value` finds a list.
    std::vector<AttachedWeaponInfo> parts = getAttachedWeapons(map_.animals.back()).value();
    parts.push_back({.weaponPrefabIndex = statement.next("a part").integer(),
                     .scale = statement.option("scale").positive(1),
                     .damageMultiplier = statement.option("damage").positive(1),
                     .localPosition = statement.nextVec3("a place on the body"),
                     .localRotation = fromEuler(statement.option("turn").vec3(Vec3(0))),
                     .parentRigidBodyIndex = statement.option("body").integer(1)});
    for (MapUnitRecord& unit : std::span(map_.animals).subspan(firstOfFormation_)) setAttachedWeapons(unit, parts);
  }

  /// A level grid that stands on the ground at its middle.
  void blocks(Statement& statement) {
    const bool isStatic = statement.flag("static");
    const int index = statement.next("a block").integer();
    Pose base = readPlace(statement);
    base.position = aboveGround(base.position);
    const float scale = statement.option("scale").positive(1);
    // The step grows with the scale, so a grid keeps its proportions: at scale 2, the default step
    // of 1 becomes 2.
    const Vec3 step = statement.option("step").vec3(Vec3(1)) * scale;
    const glm::ivec3 count(readCount(statement, "wide", 1), readCount(statement, "high", 1),
                           readCount(statement, "deep", 1));

    // Centred across and in depth but not in height, so that the lowest layer stays at the base.
    const Vec3 middle = horizontal(Vec3(count - 1)) / 2.f;
    for (int i = 0; i < count.x * count.y * count.z; ++i) {
      // Runs across first, then in depth, then up. In a grid 3 wide, 2 high and 2 deep, i = 7 is
      // at 7 % 3 = 1 across, 7 / 6 = 1 up and 7 / 3 % 2 = 0 in depth.
      const Vec3 cell(i % count.x, i / (count.x * count.z), i / count.x % count.z);
      MapUnitRecord& block = map_.buildingParts.emplace_back(index, base * ((cell - middle) * step), base.rotation);
      setIsStatic(block, isStatic);
      setBuildingScale(block, scale);
    }
  }

  void spawner(Statement& statement) {
    const bool keepsCorpses = statement.flag("keepCorpses");
    const bool canBeDeactivated = statement.flag("capturable");
    const int unitIndex = statement.next("a unit").integer();
    const Pose place = readPlace(statement);
    const UnitSettings unit = readUnitSettings(statement);
    const int total = statement.option("total").integer();

    MapUnitRecord& block = map_.buildingParts.emplace_back(kSpawnerIndex, aboveGround(place.position), place.rotation);
    setIsStatic(block, true);
    // The scale is that of the spawner block; `SpawnerSettings` has none for the units it makes.
    setBuildingScale(block, unit.scale);
    // Without `alive`, the total also bounds how many may live at once, which adds no limit of its
    // own.
    setSpawnerSettings(block, {.team = unit.team,
                               .unitPrefabIndex = unitIndex,
                               .maxUnitsToBeSpawned = total,
                               .maxUnitsOfThisTypeAtAGivenTime = statement.option("alive").integer(total),
                               .maxUnitsOfAnyTypeAtAGivenTime = statement.option("teamAlive").integer(kMaxCount),
                               .initialSpawnDelay = statement.option("delay").number(1),
                               .spawnPeriod = statement.option("period").positive(1),
                               .removeCorpses = !keepsCorpses,
                               .canBeDeactivated = canBeDeactivated,
                               .AIMode = unit.aiOverride,
                               .maxDetectionRange = unit.detectionRange,
                               .HPMultiplier = unit.healthMultiplier,
                               .damageMultiplier = unit.damageMultiplier});
  }

  void item(Statement& statement) {
    const int index = statement.next("a landscape item").integer();
    const Pose place = readPlace(statement);
    MapUnitRecord& record = map_.landscapeItems.emplace_back(index, aboveGround(place.position), place.rotation);
    setLandscapeUnitScale(record, statement.option("scale").positive(1));
  }

  /// Its y is the height above the ground.
  Pose readPlace(Statement& statement) {
    // From now on `landscape` refuses to change the ground.
    hasPlaced_ = true;
    // The pair means x and z, so its `y` becomes the z of the pose.
    const Vec2 place = statement.nextVec2("a place");
    return {{place.x, statement.option("up").number(0), place.y}, fromYaw(statement.option("yaw").number(0))};
  }

  Vec3 aboveGround(Vec3 place) { return place + kUp * groundHeight(settings_.getLandscape(), {place.x, place.z}); }

  MapSettings settings_;
  // Refers into `settings_`, which must therefore be declared first. A copy of the reader would go
  // on writing to the original's map.
  SandBoxMap& map_ = settings_.sandBoxMap;
  std::size_t firstOfFormation_ = 0;
  bool hasPlaced_ = false;
};

}  // namespace

SandBoxMap readMapText(std::vector<Statement> statements) {
  MapReader reader;
  forEachStatement(std::move(statements), [&](Statement& statement) { reader.read(statement); });
  return reader.finish();
}

}  // namespace tussle
