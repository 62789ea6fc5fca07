/*
 * Joins the tables of all families into one, in the order of `kFamilies`, and fills in the family
 * and group that an entry leaves empty.
 */
#include "app/TemplateTable.h"

#include "creations/CreatorPrefabs.h"
#include "sandbox/blocks/BlockPrefabs.h"
#include "sandbox/world/LandscapeItems.h"
#include "units/beasts/BeastPrefabs.h"
#include "units/crawlers/CrawlerPrefabs.h"
#include "units/dinosaurs/DinosaurPrefabs.h"
#include "units/humans/HumanPrefabs.h"
#include "units/primates/PrimatePrefabs.h"
#include "weapons/WeaponPrefabs.h"

namespace tussle {
namespace {

// Holds a function rather than a finished table, so that the list can be `constexpr` and the
// entries are built only when asked for.
struct FamilyTable {
  std::string_view name;
  PrefabTable (*entries)();
  /// The palette group of its lines that name none.
  std::string_view group;
};

constexpr FamilyTable kFamilies[]{
    {"blocks", blockPrefabs, ""},
    {"landscape items", landscapeItemPrefabs, "nature"},
    {"dinosaurs", dinosaurPrefabs, "dinosaurs"},
    {"humans", humanPrefabs, "humans"},
    {"primates", primatePrefabs, "primates"},
    {"beasts", beastPrefabs, "beasts"},
    {"crawlers", crawlerPrefabs, "crawlers"},
    {"weapons", weaponPrefabs, ""},
    {"bodies", bodyPrefabs, "bodies"},
    {"bodyParts", bodyPartPrefabs, "bodyParts"},
};

}  // namespace

PrefabTable templateTable() {
  PrefabTable table;
  for (const FamilyTable& family : kFamilies) {
    // Each call returns a table of its own, so its entries can be changed and moved from.
    for (PrefabEntry& entry : family.entries()) {
      if (entry.family.empty()) entry.family = family.name;
      // A weapon without a group stays without one, as its family's is empty too; a dinosaur gets
      // "dinosaurs".
      if (entry.group.empty()) entry.group = family.group;
      table.push_back(std::move(entry));
    }
  }
  return table;
}

}  // namespace tussle
