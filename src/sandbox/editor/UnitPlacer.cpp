/*
 * Aims a ray from the pointer at the layers that suit the chosen prefab, shows the marker there,
 * and on a tap places or deletes. A placement runs through `creating`, `aim` and the delayed
 * `placeUnit`, which hands over to the unpacker, `attachPart` or `createThing`. A deletion looks
 * for a part first and for a whole thing after it. Both paths end in `finishEdit` only when the
 * scene has changed, so a tap without effect makes no undo step.
 */
#include "sandbox/editor/UnitPlacer.h"

#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/ui/input/Input.h"
#include "sandbox/SandboxMainScript.h"
#include "sandbox/blocks/BlockPrefabs.h"
#include "sandbox/blocks/BuildingBlock.h"
#include "sandbox/camera/CameraControls.h"
#include "sandbox/campaigns/SandBoxCustomBattleInit.h"
#include "sandbox/editor/EditorCommands.h"
#include "sandbox/editor/UnitPlacementMarker.h"
#include "sandbox/maps/PlacedThings.h"
#include "sandbox/world/LandscapeUnit.h"
#include "units/framework/body/IAnimalRigidBodyControl.h"
#include "units/framework/core/IAnimal.h"
#include "units/framework/weapons/IAttachedWeapon.h"
#include "units/framework/weapons/IWeapon.h"
#include "weapons/common/PieceRefs.h"

namespace tussle {
namespace {

constexpr float kPlacementDelay = 0.05f;
constexpr float kGhostLinger = 0.5f;
constexpr float kEditVolume = 0.6f;

constexpr LayerMask kUnitLayers{Layer::Body, Layer::MainBody};
constexpr LayerMask kPartLayers{Layer::AttachedPart};
// The ground is included so that a hill stops the ray, and a thing hidden behind it is not deleted
// through it.
constexpr LayerMask kDeleteLayers = kUnitLayers | kGroundLayers | LayerMask{Layer::Default, Layer::Weapon};

bool isPart(int prefabIndex) {
  return prefabIndex < PrefabsManager::BUILDING_PREFAB_INDEX && prefabKindOf(prefabIndex) == PrefabKind::Part;
}

// A ray that meets none of these layers gives no placement. A part therefore needs a unit or
// another part under the pointer, and a tap on bare ground does nothing with it.
LayerMask getPlacementLayer(int prefabIndex) {
  if (isPart(prefabIndex)) return kUnitLayers | kPartLayers;
  return prefabKindOf(prefabIndex) == PrefabKind::Block ? kGroundLayers | LayerMask{Layer::SnapPoint} : kGroundLayers;
}

/// In a campaign battle the player may change the own army only. Blocks and landscape items are of team 0.
bool mayEdit(int team) {
  return !SandBoxCustomBattleInit::IS_CUSTOM_BATTLE() || team == kPlayerTeam;
}

/// The placed thing that a collider's object is a piece of; null for the landscape.
Object* thingOf(Object& piece) {
  if (const auto* ref = piece.find<BuildingBlockRef>()) return ref->buildingBlock.get();
  if (const auto* ref = piece.find<WeaponRef>()) return ref->weapon.get();
  if (const auto* ref = piece.find<LandscapePart>()) return ref->landscapeUnit.get();
  // A mount, or one of a swarm, goes with its owner.
  const IAnimal* animal = Util::getAnimalScript(piece);
  while (animal && animal->getPrefabIndex() == 0) animal = Util::getAnimalScript(*animal->object().parent());
  return animal ? &animal->object() : nullptr;
}

int teamOf(const Object& thing) {
  if (const auto* animal = thing.find<IAnimal>()) return animal->getTeam();
  const auto* weapon = thing.find<IWeapon>();
  return weapon ? weapon->team : 0;
}

}  // namespace

void UnitPlacer::setUnitPrefabs(int unitPrefabIndex) {
  const PrefabEntry* entry = mainScript->placedThings->prefabsManager->getPrefab(unitPrefabIndex);
  // An unknown index leaves the earlier choice, its ghost and its unpacker as they were.
  if (!entry) return;
  unitPrefabIndex_ = unitPrefabIndex;
  // `placeUnit` asks for an unpacker before it looks at the index, so one left from an earlier
  // choice would be placed instead of this prefab.
  unpacker_ = nullptr;
  unitHighlightScript->setHighlight(highlightOf(*entry));
}

void UnitPlacer::setUnitPrefabs(TemplateUnpacker& unpacker) {
  // The index must not be 0 even though the unpacker does the placing, because `aim` takes 0 for
  // no choice at all.
  unitPrefabIndex_ = unpacker.placementIndex();
  unpacker_ = unpacker;
  unitHighlightScript->setHighlight(unpacker.highlight());
}

void UnitPlacer::onPointerUp(const PointerEvent& event) {
  // The pointer also turns the camera, so a release counts only when the camera control reports a
  // tap.
  if (SandboxMainScript::BATTLE_IN_PROGRESS || !camRotation->isTap()) return;
  const Ray ray = rayThrough(event.position);
  deleteMode ? deleting(ray) : creating(ray);
}

void UnitPlacer::update() {
  const bool isPlacing = !SandboxMainScript::BATTLE_IN_PROGRESS && !deleteMode;
  const auto placement = isPlacing && isHovered_ ? aim(rayThrough(Input::pointerPosition())) : std::nullopt;
  if (placement) {
    unitHighlightScript->showAt(placement->pose, unitScale);
  } else if (!isPlacing || now() > ghostStaysUntil_) {
    unitHighlightScript->object().setActive(false);
  }
}

std::optional<UnitPlacer::Placement> UnitPlacer::aim(const Ray& ray) const {
  if (unitPrefabIndex_ == 0) return std::nullopt;
  const std::optional<RayHit> hit = raycast(ray, kPointerReach, getPlacementLayer(unitPrefabIndex_));
  if (!hit) return std::nullopt;

  Placement placement{{hit->point, fromYaw(placementRotation)}, hit->collider->object()};
  if (isPart(unitPrefabIndex_)) {
    // The yaw is applied first and the tilt after it, so the part turns about its own upright
    // before that upright is laid along the surface normal. On a vertical wall it points straight
    // out.
    placement.pose.rotation = fromToRotation(kUp, hit->normal) * placement.pose.rotation;
  } else if (const auto* snapper = placement.surface->find<Snapper>()) {
    // The marker's measures are for scale 1: a block 0.5 high placed at scale 2 is snapped with a
    // height of 1.
    const float blockHeight = unitScale * unitHighlightScript->highlight().blockHeight;
    const Footprint footprint{blockFootprint(unitPrefabIndex_) * unitScale, placement.pose.rotation};
    placement.pose.position = snapper->getSnapPosition(hit->point, unitScale / 2, blockHeight, footprint);
  }
  return placement;
}

void UnitPlacer::flashPreview() {
  const std::optional<Placement> placement = aim(rayThrough(screenSize() / 2.f));
  if (!placement) return;
  unitHighlightScript->showAt(placement->pose, unitScale);
  ghostStaysUntil_ = now() + kGhostLinger;
}

void UnitPlacer::creating(const Ray& ray) {
  if (const std::optional<Placement> placement = aim(ray)) startRoutine(placeUnit(kPlacementDelay, *placement));
}

// The placement is taken by value, because the routine goes on after `creating` has returned and
// its local one is gone.
Routine UnitPlacer::placeUnit(float time, Placement placement) {
  const int chosen = unitPrefabIndex_;
  ghostStaysUntil_ = now() + kGhostLinger;
  co_await seconds(time);
  // A battle may have started or another prefab been chosen during the delay, and then the tap is
  // dropped without a refusal.
  if (SandboxMainScript::BATTLE_IN_PROGRESS || chosen != unitPrefabIndex_) co_return;
  // The marker may have followed the pointer elsewhere during the delay. `refusal` judges the
  // place where the marker stands, so it is put back on the tapped place first.
  unitHighlightScript->showAt(placement.pose, unitScale);
  if (const Refusal refusal = unitHighlightScript->refusal(); refusal != Refusal::None) {
    lastRefusal = refusal;
    refused.call();
    co_return;
  }

  if (unpacker_) {
    unpacker_->unpack(placement.pose, unitScale);
  } else if (!isPart(unitPrefabIndex_)) {
    createThing(placement.pose);
  } else if (!attachPart(placement)) {
    // A part that finds no host is given up quietly: no undo step, no sound, and no call to
    // `refused`.
    co_return;
  }
  // The thing itself now stands there, so the ghost need not linger over it.
  ghostStaysUntil_ = 0;
  finishEdit("place");
}

bool UnitPlacer::attachPart(const Placement& placement) {
  if (!placement.surface) return false;
  const IAnimal* animal = Util::getAnimalScript(*placement.surface);
  auto* body = placement.surface->findInParents<RigidBody>();
  // A mount is not saved, and neither would be what hangs on it.
  if (!animal || !body || animal->getPrefabIndex() == 0 || !mayEdit(animal->getTeam())) return false;
  IAnimalRigidBodyControl& host = *animal->rigidBodyControlScript;
  // The count is tested first, so at the limit `attachWeapon` is not called at all. Its own result
  // then decides whether the edit is finished.
  return host.getAttachedWeapons().size() < PlacedThings::kMostPartsOnAUnit &&
         host.attachWeapon(unitPrefabIndex_, unitScale, 1, placement.pose.position, placement.pose.rotation, *body);
}

void UnitPlacer::createThing(const Pose& pose) {
  using namespace MapUnitRecordUtil;
  const PrefabKind kind = prefabKindOf(unitPrefabIndex_);
  MapUnitRecord record(unitPrefabIndex_, pose.position, pose.rotation, mainScript->selectedTeam);
  unitProperties.team = mainScript->selectedTeam;
  if (kind == PrefabKind::Unit) setUnitSettings(record, unitProperties);
  if (kind == PrefabKind::Block) {
    setIsStatic(record, placesStaticBlocks);
    spawnerProperties.team = mainScript->selectedTeam;
    setSpawnerSettings(record, spawnerProperties);
  }
  // Written after the settings, because the tool's scale counts and not the one in
  // `unitProperties`.
  setScale(record, kind, unitScale);
  mainScript->placedThings->create(record);
}

void UnitPlacer::deleting(const Ray& ray) {
  // Parts come first, or one that is sunk into its unit could never be picked.
  if (const auto part = raycast(ray, kPointerReach, kPartLayers)) {
    // A part that may not be deleted still uses up the tap: the unit behind it is not tried.
    if (deletePart(part->collider->object())) finishEdit("delete");
  } else if (const auto thing = raycast(ray, kPointerReach, kDeleteLayers)) {
    if (deleteThing(thing->collider->object())) finishEdit("delete");
  }
}

bool UnitPlacer::deletePart(Object& piece) {
  const auto* ref = piece.find<AttachedWeaponRef>();
  const IAttachedWeapon* part = ref ? ref->weapon.get() : nullptr;
  // The owner decides whose part it is, so one without an owner cannot be judged and is left
  // alone.
  if (!part || !part->animalScript || !mayEdit(part->animalScript->getTeam())) return false;
  destroy(part->object());
  return true;
}

bool UnitPlacer::deleteThing(Object& piece) {
  Object* thing = thingOf(piece);
  // The landscape has no thing behind it, so a tap on it ends here.
  if (!thing || !mayEdit(teamOf(*thing))) return false;
  mainScript->placedThings->remove(*thing);
  return true;
}

// Listeners are called last, so that they find the map and its history already brought up to date.
void UnitPlacer::finishEdit(const char* soundName) {
  mainScript->updateTeamStats(kStatsDelayAfterEdit);
  mainScript->saveMapAndHistory();
  playClipAtPoint(sound(soundName).pick(), Vec3(0), kEditVolume);
  edited.call();
}

}  // namespace tussle
