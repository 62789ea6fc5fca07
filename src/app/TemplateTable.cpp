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

struct FamilyTable {
  std::string_view name;
  PrefabTable (*entries)();
};

constexpr FamilyTable kFamilies[]{
    {"blocks", blockPrefabs},       {"landscape items", landscapeItemPrefabs},
    {"dinosaurs", dinosaurPrefabs}, {"humans", humanPrefabs},
    {"primates", primatePrefabs},   {"beasts", beastPrefabs},
    {"crawlers", crawlerPrefabs},   {"weapons", weaponPrefabs},
    {"bodies", bodyPrefabs},        {"bodyParts", bodyPartPrefabs},
};

}  // namespace

PrefabTable templateTable() {
  PrefabTable table;
  for (const FamilyTable& family : kFamilies) {
    for (PrefabEntry& entry : family.entries()) {
      if (entry.family.empty()) entry.family = family.name;
      table.push_back(std::move(entry));
    }
  }
  return table;
}

}  // namespace tussle
