/*
 * Holds the template table sorted by index and makes copies from it. The constructor sorts once,
 * and `find` relies on that order for its binary search. `getPrefab` adds a fault for an unknown
 * index, and `createUnit` goes through it to `PrefabEntry::create`.
 */
#include "units/framework/core/PrefabsManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"

namespace tussle {

PrefabKind prefabKindOf(int prefabIndex) {
  constexpr int kIndicesPerKind = 1000;
  // 3005 / 1000 gives 3, a weapon. Values outside the kinds are clamped: 10000 gives 10 and
  // becomes `Part`, and a negative index becomes `Unit`.
  return static_cast<PrefabKind>(std::clamp(prefabIndex / kIndicesPerKind, 0, static_cast<int>(PrefabKind::Part)));
}

std::string_view nameOf(PrefabKind kind) {
  constexpr std::string_view kNames[]{"unit", "block", "landscape", "weapon", "part"};
  return kNames[static_cast<int>(kind)];
}

Object& PrefabEntry::create(const Pose& pose, float scale) const {
  // Built asleep so that index and price are stamped before activation lets the components run.
  Object& copy = Prefab{name, build}.instantiateAsleep(pose, scale);
  for (PrefabStamp* stamp : copy.findAll<PrefabStamp>()) *stamp = {index, price};
  copy.setActive(true);
  return copy;
}

PrefabsManager::PrefabsManager(PrefabTable table) : prefabs_(std::move(table)) {
  // Stable, so of two entries with one index the earlier in the table stays first, and `find`
  // answers that one. Both are kept; just the first such pair is reported.
  std::ranges::stable_sort(prefabs_, {}, &PrefabEntry::index);
  const auto twice = std::ranges::adjacent_find(prefabs_, {}, &PrefabEntry::index);
  if (twice != prefabs_.end()) logFault("Template index {} is in the table twice", twice->index);
}

const PrefabEntry* PrefabsManager::find(int prefabIndex) const {
  const auto entry = std::ranges::lower_bound(prefabs_, prefabIndex, {}, &PrefabEntry::index);
  // The search stops at the first index not below the wanted one: with 3 and 5 in the table,
  // asking for 4 stops at 5, hence the equality test.
  return entry != prefabs_.end() && entry->index == prefabIndex ? &*entry : nullptr;
}

const PrefabEntry* PrefabsManager::getPrefab(int prefabIndex) const {
  const PrefabEntry* entry = find(prefabIndex);
  if (!entry) logFault("There is no template {}", prefabIndex);
  return entry;
}

Object* PrefabsManager::createUnit(int prefabIndex, const Vec3& position, const Quat& rotation, float scale) const {
  const PrefabEntry* entry = getPrefab(prefabIndex);
  return entry ? &entry->create({position, rotation}, scale) : nullptr;
}

}  // namespace tussle
