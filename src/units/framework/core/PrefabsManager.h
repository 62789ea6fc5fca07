#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace tussle {

/// What an index stands for, by its thousands.
enum class PrefabKind { Unit, Block, LandscapeItem, Weapon, Part };

PrefabKind prefabKindOf(int prefabIndex);
std::string_view nameOf(PrefabKind kind);

/// One line of the template table: all that can be known of a thing without placing it.
struct PrefabEntry {
  /// Stored in maps and saved creations, so it never changes.
  int index = 0;
  /// For code and the lab; also the name of a copy's root object.
  std::string name;
  /// For the player, in English.
  std::string title;
  /// The army cost.
  float price = 0;
  /// Metres at scale 1.
  float height = 0;
  /// The asset that draws it, for icons and previews.
  std::string model;
  /// As `Prefab::build`.
  std::function<void(Object& root)> build;
  /// The index of the template that this one is another skin of; 0 when it stands by itself.
  int skinOf = 0;
  /// The table that it came from: "humans", "dinosaurs", "blocks".
  std::string family;
  /// The palette's group that offers it, as "guns"; a unit's family gives its own by default. Empty for what is never
  /// offered, as the fillers that only keep saved creations whole.
  std::string group;

  PrefabKind kind() const { return prefabKindOf(index); }
  /// Makes a copy under no parent, stamps it and wakes it.
  Object& create(const Pose& pose = {}, float scale = 1) const;
};

using PrefabTable = std::vector<PrefabEntry>;

/// For the root component of a template: a copy takes its index and price from the table, their one home.
struct PrefabStamp {
  /// 0 for what the table does not hold; that is never saved in a map.
  int prefabIndex = 0;
  float price = 0;
};

/// The scene's table from template index to template.
class PrefabsManager final : public Component {
public:
  /// Placement indices that stand for a saved building and a saved custom unit. The table never holds them.
  static constexpr int BUILDING_PREFAB_INDEX = 10000;
  static constexpr int WEAPONISED_ANIMAL_PREFAB_INDEX = 10001;

  explicit PrefabsManager(PrefabTable table);

  /// In order of index.
  std::span<const PrefabEntry> entries() const { return prefabs_; }
  /// For an index that came from a file: null when the table does not hold it.
  const PrefabEntry* find(int prefabIndex) const;
  /// For an index that the game chose: one that the table does not hold is a fault, and answers null.
  const PrefabEntry* getPrefab(int prefabIndex) const;
  /// A copy under no parent, or null as for `getPrefab`. A unit then needs `deployUnit`.
  Object* createUnit(int prefabIndex, const Vec3& position, const Quat& rotation, float scale) const;

private:
  PrefabTable prefabs_;
};

}  // namespace tussle
