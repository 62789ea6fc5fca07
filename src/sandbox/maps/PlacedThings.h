#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/Object.h"
#include "sandbox/editor/Highlight.h"
#include "sandbox/maps/SandBoxMap.h"
#include "units/framework/core/PrefabsManager.h"

namespace tussle {

class Crowding;

class BuildingBlock;
class IAnimal;
class IBattlefield;

/// Upright, with its settings and attached parts.
MapUnitRecord recordOf(const IAnimal& animal);
/// Upright, with its spawner's settings if it has one.
MapUnitRecord recordOf(const BuildingBlock& block);

/// What stands on the landscape, as objects, and the way between those and a map's records.
/// Restoring, placing and unpacking a saved template all create through here.
class PlacedThings final : public Component {
public:
  /// Far more than can be played. A shared file can name enough to use up all memory.
  static constexpr std::size_t kMostThings = 10'000;
  static constexpr std::size_t kMostPartsOnAUnit = 500;

  /// With its containers and the scene's template table.
  static PlacedThings& addTo(Scene& scene, IBattlefield& battlefield, PrefabTable prefabs);

  Ref<PrefabsManager> prefabsManager;
  Ref<IBattlefield> battlefield;
  /// The containers. Each thing is a direct child of one.
  Ref<Object> animals;
  Ref<Object> landscapeItems;
  Ref<Object> buildingBlockItems;
  Ref<Object> weaponItems;
  Ref<Object> spawnedItems;
  /// Units get the ring of their team, as the editor shows them.
  bool marksTeams = false;
  /// That of the map, on which spawned units must find their feet; 0 for none.
  int landscape = 0;

  /// Whether the table has a template of that index and kind.
  bool holds(int prefabIndex, PrefabKind kind) const;
  /// Whether a record from outside names a template of that kind, at a sane place and scale, with sound parts.
  bool canCreate(MapUnitRecord& record, PrefabKind kind) const;
  /// In its editor state. The record must be one that `canCreate`.
  Object& create(MapUnitRecord& record);
  /// At once as far as the game can tell: the object is off until the frame's end destroys it.
  void remove(Object& thing);

  /// Where a spawner's unit of that template appears: where asked, or, if its body would lie sunk in the soil there,
  /// as at the foot of a cliff, the nearest place where it stands. None if there is no such place.
  std::optional<Vec3> placeForSpawned(int prefabIndex, const Pose& asked) const;

  /// Whether a map with so many more things would still be restored whole.
  bool hasRoomFor(std::size_t count) const;

  void clear();
  /// What a restore had to skip.
  struct Skipped {
    /// Unknown, or with values that nothing can be made of.
    int unmakeable = 0;
    /// Sound, but beyond `kMostThings`.
    int overCap = 0;
    /// Loose blocks inside others, and units inside others with no room left round them.
    int heaped = 0;

    int total() const { return unmakeable + overCap + heaped; }
  };
  struct Restored {
    Skipped skipped;
    /// Units that stood inside others or sunk in the ground, and were moved.
    int movedApart = 0;
  };
  /// Fills a cleared scene with the map's things. On a landscape, units moved apart stand on its safe ground.
  Restored restore(SandBoxMap& map, int landscape = 0);
  /// Rewrites the map's four lists.
  void store(SandBoxMap& map) const;

  /// The `T` of each thing in a container.
  template <class T>
  static std::vector<T*> allIn(const Ref<Object>& container) {
    std::vector<T*> found;
    for (const Object* thing : container->children()) {
      if (T* component = thing->isActive() ? thing->find<T>() : nullptr) found.push_back(component);
    }
    return found;
  }

private:
  /// `NoRoom` is false: there is no room.
  enum Room { NoRoom, AsAsked, Moved };

  /// Metres at scale 1.
  float heightOf(const MapUnitRecord& record) const;
  float heightOf(int prefabIndex) const;
  /// Metres: how tall a thing stands, or how thick a block is.
  float sizeOf(MapUnitRecord& record, PrefabKind kind) const;
  /// Units on a spot that another has taken, or sunk in the ground, are moved apart if there is room; loose blocks
  /// inside others are left out.
  Room makeRoom(MapUnitRecord& record, PrefabKind kind, Crowding& units, Crowding& blocks, int landscape) const;
  /// Where a unit of that template, scale and size stands: where asked, or the nearest place that is free of what
  /// `crowding` holds, where its body is neither sunk in the soil nor, if moved, beyond the safe ground.
  std::optional<Vec3> placeToStand(int prefabIndex, const Pose& asked, float scale, float size, Crowding& crowding,
                                   int landscape) const;
  /// Of a template of the table, made once.
  const Highlight& outlineOfTemplate(int prefabIndex) const;
  Object& containerOf(PrefabKind kind) const;
  void setUpAnimal(IAnimal& animal, MapUnitRecord& record);
  void setUpBlock(BuildingBlock& block, MapUnitRecord& record);

  mutable std::unordered_map<int, Highlight> outlines_;
};

}  // namespace tussle
