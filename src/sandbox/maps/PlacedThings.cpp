/*
 * Turns a map's records into objects in the scene and back. `restore` takes each record through
 * `canCreate`, `makeRoom` and `create`; `store` goes the other way, with `recordOf` for units and
 * blocks. Each kind of thing has a container of its own, while units are also listed in the shared
 * `IAnimal::animalRegister`, which `remove` and `clear` keep in step. `makeRoom` and
 * `placeToStand` part what is heaped up, by means of `Crowding` objects that last for one call of
 * `restore`.
 */
#include "sandbox/maps/PlacedThings.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "sandbox/blocks/BlockPrefabs.h"
#include "sandbox/blocks/BuildingBlock.h"
#include "sandbox/editor/Highlight.h"
#include "sandbox/editor/TeamRing.h"
#include "sandbox/maps/Crowding.h"
#include "sandbox/maps/MapUnitRecordUtil.h"
#include "sandbox/spawners/Spawner.h"
#include "sandbox/world/LandscapeMapManager.h"
#include "sandbox/world/LandscapeUnit.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/Ground.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/core/IBattlefield.h"
#include "units/framework/weapons/IWeapon.h"
#include "weapons/common/LooseThings.h"

namespace tussle {
namespace {

using namespace MapUnitRecordUtil;

/// Far beyond what the editor can make, and well within what the physics can count with.
constexpr float kMaxScale = 100;
constexpr float kMaxDistance = 100'000;
constexpr float kMaxPartOffset = 100;
/// Metres above a unit that is moved apart, whence the ground under its new place is found.
constexpr float kLookForGroundFrom = 200;

/// Metres: the least width of a unit's main body at that scale; `otherwise` for one without.
float mainBodyWidth(const Highlight& outline, float scale, float otherwise) {
  if (!outline.mainBody) return otherwise;
  const Vec3 extent = outline.mainBody->size();
  return std::min({extent.x, extent.y, extent.z}) * scale;
}

bool isSaneScale(float scale) {
  return scale > 0 && scale <= kMaxScale;
}

// Keeps only the turn about the vertical: a thing that leans is recorded upright.
MapUnitRecord uprightRecord(int prefabIndex, const Component& root, int team = 0) {
  return {prefabIndex, root.position(), fromYaw(root.object().eulerAngles().y), team};
}

}  // namespace

MapUnitRecord recordOf(const IAnimal& animal) {
  MapUnitRecord record = uprightRecord(animal.getPrefabIndex(), animal);
  // This also sets the record's team, which `uprightRecord` was not given.
  setUnitSettings(record, settingsOf(animal));
  std::vector<AttachedWeaponInfo> parts;
  for (const auto& attachment : animal.rigidBodyControlScript->getAttachedWeapons()) parts.push_back(attachment.info);
  setAttachedWeapons(record, parts);
  return record;
}

MapUnitRecord recordOf(const BuildingBlock& block) {
  MapUnitRecord record = uprightRecord(block.prefabIndex, block);
  setIsStatic(record, block.isStatic());
  setBuildingScale(record, block.scale);
  // A block without a `Spawner` leaves the spawner's keys absent.
  if (const auto* spawner = block.object().find<Spawner>()) setSpawnerSettings(record, spawner->settings);
  return record;
}

PlacedThings& PlacedThings::addTo(Scene& scene, IBattlefield& battlefield, PrefabTable prefabs) {
  auto& things = scene.createObject("Map").add<PlacedThings>();
  things.prefabsManager = scene.createObject("Prefabs").add<PrefabsManager>(std::move(prefabs));
  things.battlefield = battlefield;
  things.animals = things.object().addChild("Animals");
  things.landscapeItems = things.object().addChild("LandscapeItems");
  things.buildingBlockItems = things.object().addChild("BuildingBlockItems");
  things.weaponItems = things.object().addChild("WeaponItems");
  things.spawnedItems = things.object().addChild("SpawnedItems");
  return things;
}

// Has to pass before `create`, which relies on the prefab and on whole slots. The record is not
// const because `getScale` stores a scale that is absent.
bool PlacedThings::canCreate(MapUnitRecord& record, PrefabKind kind) const {
  // The prefab must be of the kind its list holds, since the key of the scale depends on the kind.
  // The distance is tested as "not less than", so that a NaN is refused too.
  if (!holds(record.unitPrefabIndex, kind) || !isSaneScale(getScale(record, kind)) ||
      !(length(record.getPosition()) < kMaxDistance) || !std::isfinite(length(record.getQuaternion()))) {
    return false;
  }
  if (kind != PrefabKind::Unit) return true;
  const auto parts = getAttachedWeapons(record);
  // A unit without parts has an empty list and passes; no list at all means that a slot lacks a
  // value.
  if (!parts || parts->size() > kMostPartsOnAUnit) return false;
  return std::ranges::all_of(*parts, [this](const AttachedWeaponInfo& part) {
    return holds(part.weaponPrefabIndex, PrefabKind::Part) && isSaneScale(part.scale) &&
           length(part.localPosition) < kMaxPartOffset;
  });
}

// Takes the kind from the prefab index, not from a list; after `canCreate` the two agree.
Object& PlacedThings::create(MapUnitRecord& record) {
  const PrefabKind kind = prefabKindOf(record.unitPrefabIndex);
  const float scale = getScale(record, kind);
  Object& thing = *prefabsManager->createUnit(record.unitPrefabIndex, record.getPosition(),
                                              normalized(record.getQuaternion()), scale);
  thing.setParent(&containerOf(kind));

  if (kind == PrefabKind::Unit) {
    setUpAnimal(thing.get<IAnimal>(), record);
  } else if (kind == PrefabKind::Block) {
    setUpBlock(thing.get<BuildingBlock>(), record);
  } else if (kind == PrefabKind::LandscapeItem) {
    // Kept on the component for `store` to write back; the object itself got its scale from
    // `createUnit`.
    thing.get<LandscapeUnit>().scale = scale;
  } else {
    IWeapon& weapon = thing.get<IWeapon>();
    weapon.team = record.team;
    weapon.scale = scale;
    weapon.disableWeapon();
  }
  return thing;
}

// Units in the thing's tree leave the register before the object is destroyed, so that nobody who
// walks the register meets them. Empty references are swept out on the way.
void PlacedThings::remove(Object& thing) {
  std::erase_if(IAnimal::animalRegister,
                [&](const Ref<IAnimal>& animal) { return !animal || animal->object().isUnder(thing); });
  thing.setActive(false);
  destroy(thing);
}

// `count` comes in as the number to be added and grows by what the four containers hold. What is
// in `spawnedItems` does not count.
bool PlacedThings::hasRoomFor(std::size_t count) const {
  for (const auto& container : {animals, landscapeItems, buildingBlockItems, weaponItems})
    count += container->children().size();
  return count <= kMostThings;
}

void PlacedThings::clear() {
  // Emptied first, so that each `remove` below has nothing left to search.
  IAnimal::animalRegister.clear();
  clearLooseThings();
  for (const auto& container : {animals, landscapeItems, buildingBlockItems, weaponItems, spawnedItems}) {
    const auto things = container->children();
    // Walks a copy, because removing a thing may change the container's own list.
    for (Object* thing : std::vector(things.begin(), things.end())) remove(*thing);
  }
}

float PlacedThings::heightOf(const MapUnitRecord& record) const {
  return heightOf(record.unitPrefabIndex);
}

// An unknown prefab, or one without a height, counts as 1, so the answer is always above zero.
float PlacedThings::heightOf(int prefabIndex) const {
  const PrefabEntry* entry = prefabsManager->getPrefab(prefabIndex);
  return entry && entry->height > 0 ? entry->height : 1;
}

float PlacedThings::sizeOf(MapUnitRecord& record, PrefabKind kind) const {
  float size = heightOf(record);
  // A slab or a wall is on another's spot only when it lies within its thickness.
  if (const Vec2 footprint = blockFootprint(record.unitPrefabIndex); footprint.x > 0 && footprint.y > 0) {
    // A wall 4 wide, 3 high and 0.2 deep counts as 0.2, times its scale.
    size = std::min({size, footprint.x, footprint.y});
  }
  return size * getScale(record, kind);
}

// Writes a new position into the record only when it answers `Moved`. Things other than units and
// blocks are never tested.
PlacedThings::Room PlacedThings::makeRoom(MapUnitRecord& record, PrefabKind kind, Crowding& units, Crowding& blocks,
                                          int landscape) const {
  const float size = sizeOf(record, kind);
  if (kind == PrefabKind::Block) {
    // A block stands on its origin: a small one under a large one is apart from it by their middles.
    const Vec3 middle = record.getPosition() + kUp * (heightOf(record) * getScale(record, kind) / 2);
    // A static block passes without asking and takes no place from the others either. For a block
    // 1 high and one 10 high on the same origin, the middles compared are 0.5 and 5 above it.
    return getIsStatic(record) || blocks.takeIfFree(middle, size) ? Room::AsAsked : Room::NoRoom;
  }
  if (kind != PrefabKind::Unit) return Room::AsAsked;
  const Vec3 asked = record.getPosition();
  const Pose pose{asked, normalized(record.getQuaternion())};
  const std::optional<Vec3> place =
      placeToStand(record.unitPrefabIndex, pose, getScale(record, kind), size, units, landscape);
  if (!place) return Room::NoRoom;
  // `placeFor` hands back the asked place itself when that will do, so an exact comparison is
  // enough.
  if (*place == asked) return Room::AsAsked;
  record.positionX = place->x;
  record.positionY = place->y;
  record.positionZ = place->z;
  return Room::Moved;
}

std::optional<Vec3> PlacedThings::placeToStand(int prefabIndex, const Pose& asked, float scale, float size,
                                               Crowding& crowding, int landscape) const {
  const Vec3 at = asked.position;
  // As high above the ground as asked, for one that was dropped from the air.
  const auto standingAt = [&](const Vec3& place) {
    // Asked for at 12 over ground at 10, a unit has a lift of 2 and stands at 9 where the ground
    // is at 7. One asked for below the ground gets no lift.
    const float lift = std::max(0.f, at.y - groundHeight(landscape, {at.x, at.z}));
    return Vec3(place.x, groundHeight(landscape, {place.x, place.z}) + lift, place.z);
  };
  const Highlight& outline = outlineOfTemplate(prefabIndex);
  const auto canStand = [&](const Vec3& place) {
    // Landscape 0 is not tested here; its ground is looked for further down, by `dropToGround`.
    if (landscape == 0) return true;
    const Pose pose{place == at ? at : standingAt(place), asked.rotation};
    // A giant's body may reach far beyond its feet.
    const Vec3 body = mainBodyMiddle(outline, pose, scale);
    const bool isSafe = isSafeGround(landscape, {place.x, place.z}) && isSafeGround(landscape, {body.x, body.z});
    // The asked place is let off the test for safe ground, so a unit put on unsafe ground stays
    // there, but a sunk one has to move.
    return (place == at || isSafe) && !isSunk(outline, landscape, pose, scale);
  };
  // The editor lets no unit's body into another's, so units that stand closer than a share of their main bodies'
  // width were never placed so by it; a unit's size would part soldiers that stand shoulder to shoulder. Those that
  // are moved are spread by their size.
  std::optional<Vec3> place = crowding.placeFor(at, mainBodyWidth(outline, scale, size), size, canStand);
  // A unit that stays keeps its asked height to the last digit.
  if (!place || *place == at) return place;
  if (landscape != 0) return standingAt(*place);
  // For a size of 2 the search starts 202 above the place and reaches 404 down. Ground met after
  // 207 lowers the place by 5; if none is met, the height stays.
  if (const float above = kLookForGroundFrom + size; const auto drop = dropToGround(*place + kUp * above, 2 * above)) {
    // The new place may lie higher or lower than the asked one, so the ground is looked for from well above both.
    place->y += above - *drop;
  }
  return place;
}

std::optional<Vec3> PlacedThings::placeForSpawned(int prefabIndex, const Pose& asked) const {
  constexpr float kScale = 1;
  // Starts empty, so other units play no part: only a place where the unit would be sunk makes it
  // move, and on landscape 0 nothing does.
  Crowding alone;
  return placeToStand(prefabIndex, asked, kScale, heightOf(prefabIndex) * kScale, alone, landscape);
}

// Made once for each prefab and then kept, as `restore` asks again for every unit. The index must
// name a prefab.
const Highlight& PlacedThings::outlineOfTemplate(int prefabIndex) const {
  auto [found, isNew] = outlines_.try_emplace(prefabIndex);
  if (isNew) found->second = highlightOf(*prefabsManager->getPrefab(prefabIndex));
  return found->second;
}

// Adds to what already stands in the scene; it does not clear it.
PlacedThings::Restored PlacedThings::restore(SandBoxMap& map, int landscape) {
  // The order decides who is left out at the cap: units come last and so are the first to go
  // without. The lists are references, so defaults that `canCreate` fills in end up in the map.
  const std::pair<PrefabKind, std::vector<MapUnitRecord>&> lists[] = {{PrefabKind::LandscapeItem, map.landscapeItems},
                                                                      {PrefabKind::Block, map.buildingParts},
                                                                      {PrefabKind::Weapon, map.weaponItems},
                                                                      {PrefabKind::Unit, map.animals}};
  std::size_t created = 0;
  Restored restored;
  // Units and blocks are counted apart, so neither crowds out the other.
  Crowding units;
  Crowding blocks;
  for (const auto& [kind, records] : lists) {
    for (MapUnitRecord& record : records) {
      if (!canCreate(record, kind)) {
        ++restored.skipped.unmakeable;
      } else if (created == kMostThings) {
        // Tested before `makeRoom`, so that a thing over the cap takes no place.
        ++restored.skipped.overCap;
      } else if (MapUnitRecord placed = record; const Room room = makeRoom(placed, kind, units, blocks, landscape)) {
        // `placed` is a copy, so the map keeps the position that was asked for. The condition
        // above counts on `NoRoom` being the zero value of `Room`.
        create(placed);
        ++created;
        restored.movedApart += room == Room::Moved;
      } else {
        ++restored.skipped.heaped;
      }
    }
  }
  return restored;
}

void PlacedThings::store(SandBoxMap& map) const {
  // The lists are built anew from the scene, so a record that `restore` skipped does not come
  // back.
  map.clearAllUnits();
  for (const Ref<IAnimal>& animal : IAnimal::animalRegister) {
    // A mount, or one of a swarm, has no index: it comes with its owner.
    if (animal && animal->getPrefabIndex() != 0) map.animals.push_back(recordOf(*animal));
  }
  for (const auto* block : allIn<BuildingBlock>(buildingBlockItems)) map.buildingParts.push_back(recordOf(*block));
  for (const auto* item : allIn<LandscapeUnit>(landscapeItems)) {
    // `emplace_back` answers the record inside the list, so the scale is written there and not to
    // a copy.
    setLandscapeUnitScale(map.landscapeItems.emplace_back(uprightRecord(item->prefabIndex, *item)), item->scale);
  }
  for (const auto* weapon : allIn<IWeapon>(weaponItems)) {
    setWeaponScale(map.weaponItems.emplace_back(uprightRecord(weapon->prefabIndex, *weapon, weapon->team)),
                   weapon->scale);
  }
}

bool PlacedThings::holds(int prefabIndex, PrefabKind kind) const {
  const PrefabEntry* entry = prefabsManager->find(prefabIndex);
  return entry && entry->kind() == kind;
}

Object& PlacedThings::containerOf(PrefabKind kind) const {
  switch (kind) {
    case PrefabKind::Unit: return *animals;
    case PrefabKind::Block: return *buildingBlockItems;
    case PrefabKind::LandscapeItem: return *landscapeItems;
    default: return *weaponItems;
  }
}

void PlacedThings::setUpAnimal(IAnimal& animal, MapUnitRecord& record) {
  deployUnit(animal, getUnitSettings(record), *battlefield, *prefabsManager);
  // `value` throws when a slot is incomplete, which `canCreate` has ruled out.
  const std::vector<AttachedWeaponInfo> parts = getAttachedWeapons(record).value();
  for (const AttachedWeaponInfo& part : parts) animal.rigidBodyControlScript->attachWeapon(part);
  if (marksTeams) TeamRing::addTo(animal);
}

void PlacedThings::setUpBlock(BuildingBlock& block, MapUnitRecord& record) {
  block.disableBlock();
  block.scale = getBuildingScale(record);
  if (getIsStatic(record)) block.setStatic();
  if (auto* spawner = block.object().find<Spawner>()) {
    spawner->placedThings = this;
    // Settings that the record lacks take the initial values of `SpawnerSettings`.
    spawner->settings = getSpawnerSettings(record);
  }
}

}  // namespace tussle
