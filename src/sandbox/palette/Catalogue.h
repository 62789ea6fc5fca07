#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/ui/text/Texts.h"
#include "sandbox/shop/ShopRegistry.h"
#include "units/framework/core/PrefabsManager.h"

// How the templates of the table are offered to the player.
namespace tussle {

/// The palette's top level.
enum class Shelf { Units, Weapons, Building, Nature, Creations };

struct PaletteGroup {
  Shelf shelf;
  /// Its text is "group." followed by this.
  std::string_view name;
  std::string_view icon;
};

/// In the palette's order.
std::span<const PaletteGroup> paletteGroups();
/// Whether a template's table line may name it: a group of the palette other than "all".
bool isPaletteGroup(std::string_view name);
/// By the groups that their table lines name, without skins.
std::vector<const PrefabEntry*> entriesOf(const PaletteGroup& group, const PrefabsManager& table);
/// The template itself, and then its other skins.
std::vector<const PrefabEntry*> skinsOf(const PrefabEntry& entry, const PrefabsManager& table);
/// What a spawner can make.
std::vector<const PrefabEntry*> spawnableUnits(const PrefabsManager& table);

/// In the player's language, where assets/texts has it.
Text titleOf(const PrefabEntry& entry);
/// What must be bought before it can be placed.
ShopItem shopItemOf(const PrefabEntry& entry);
/// The map setting that hides a unit from the palette.
int lockKeyOf(const PrefabEntry& unit);

}  // namespace tussle
