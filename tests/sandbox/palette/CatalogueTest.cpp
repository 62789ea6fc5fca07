/*
 * Fills a small table of templates and checks which of them the palette offers, in which group and
 * in what order, and which can be spawned or belong to a shop item.
 */
#include "engine/scene/Scene.h"
#include "sandbox/palette/Catalogue.h"
#include "support/TestSupport.h"

namespace tussle {
namespace {

std::vector<std::string> namesIn(std::string_view group, const PrefabsManager& table, Shelf shelf = Shelf::Weapons) {
  // Both shelves have a group named "all", so the shelf matters for that name alone. The group
  // must exist, as the result is dereferenced unchecked.
  const auto kind = std::ranges::find_if(paletteGroups(), [&](const PaletteGroup& one) {
    return one.name == group && (group != "all" || one.shelf == shelf);
  });
  std::vector<std::string> names;
  for (const PrefabEntry* entry : entriesOf(*kind, table)) names.push_back(entry->name);
  return names;
}

TEST(Catalogue, OffersEachTemplateInTheGroupThatItsLineNamesWhateverItsName) {
  Scene scene;
  // bladeGun and gunBlade have names that suggest each other's group, so sorting by name would
  // show. trex2 is a skin of 8 and is not offered beside it.
  const auto& table = scene.createObject("Table").add<PrefabsManager>(PrefabTable{
      {.index = 8, .name = "trex", .group = "dinosaurs"},
      {.index = 55, .name = "trex2", .skinOf = 8, .group = "dinosaurs"},
      {.index = 88, .name = "humanoid1", .group = "bodies"},
      {.index = 4002, .name = "bladeGun", .group = "guns"},
      {.index = 4089, .name = "gunBlade", .group = "blades"},
      {.index = 4019, .name = "shield1", .group = "armour"},
      {.index = 4193, .name = "fillerWeapon1"},
  });
  EXPECT_THAT(namesIn("dinosaurs", table), testing::ElementsAre("trex"));
  EXPECT_THAT(namesIn("guns", table), testing::ElementsAre("bladeGun"));
  EXPECT_THAT(namesIn("blades", table), testing::ElementsAre("gunBlade"));
  // A shelf's "all" takes its groups in the palette's order; what names no group is never offered.
  EXPECT_THAT(namesIn("all", table), testing::ElementsAre("bladeGun", "gunBlade", "shield1"));
  EXPECT_THAT(namesIn("all", table, Shelf::Units), testing::ElementsAre("trex"));

  const auto spawnable = spawnableUnits(table);
  ASSERT_EQ(spawnable.size(), 1);
  EXPECT_EQ(spawnable[0]->name, "trex");
  EXPECT_EQ(shopItemOf(*table.find(88)), ShopItem::UNIT_CREATOR);

  EXPECT_TRUE(isPaletteGroup("blades"));
  // "all" gathers other groups and is not one that a template can name; part of a group's name
  // does not count either.
  EXPECT_FALSE(isPaletteGroup("all"));
  EXPECT_FALSE(isPaletteGroup("blade"));
}

}  // namespace
}  // namespace tussle
