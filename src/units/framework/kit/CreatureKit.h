#pragma once

#include <string>
#include <string_view>

#include "units/framework/core/PrefabsManager.h"
#include "units/framework/kit/Rig.h"

// From a file of assets/creatures to a whole unit. docs/content.md tells how to add one.
namespace tussle {

class IAnimal;
class RagdollAnimal;
struct ClawHookSettings;
struct HookDefinition;

/// Builds the creature under the animal's sleeping root, with all that every unit carries, and calls `animal.link`.
/// The bodies frontSpine or upperSpine and head, and the animators legs, arms and head, are linked by their names.
Rig& buildCreature(RagdollAnimal& animal, std::string_view creature);

/// Makes a rig's hit zones, strikers and hooks those of a unit. `buildCreature` does it for the unit's own rig.
void armParts(const Rig& rig, IAnimal& animal);

/// What a `hook` line of a creature file asks for.
ClawHookSettings hookSettings(const HookDefinition& hook);

/// Gives `entry` the height and the model of a creature.
PrefabEntry measuredAsCreature(PrefabEntry entry, std::string_view creature);

/// A line of a family's table. The creature's file has the entry's name, unless another is given:
///   creaturePrefab<TRex>({.index = 8, .name = "trex", .title = "T-Rex", .price = 165})
template <class Unit>
PrefabEntry creaturePrefab(PrefabEntry entry, std::string creature = {}) {
  return creaturePrefab<Unit>(std::move(entry), std::move(creature), [](Unit&) {});
}

/// The same for a type whose templates differ by a value of their own: `setUp` gives it before the creature is built.
template <class Unit, class SetUp>
PrefabEntry creaturePrefab(PrefabEntry entry, std::string creature, SetUp setUp) {
  if (creature.empty()) creature = entry.name;
  entry.build = [creature, setUp](Object& root) {
    Unit& unit = root.add<Unit>();
    setUp(unit);
    buildCreature(unit, creature);
  };
  return measuredAsCreature(std::move(entry), creature);
}

}  // namespace tussle
