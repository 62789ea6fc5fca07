/*
 * Sorts the table's templates into the palette's groups and tells how each is titled, sold and
 * locked. Groups, offers and locks are matched by the group name and index that an entry carries,
 * so the tables here must agree with those. Skins stay out of the group lists and are reached
 * through `skinsOf`. The lists point into the table's own entries and must not outlive them.
 */
#include "sandbox/palette/Catalogue.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "sandbox/maps/MapSettings.h"

namespace tussle {
namespace {

/// A group of this name holds all of its shelf.
constexpr std::string_view kAll = "all";
/// The generic bodies of the unit creator.
constexpr std::string_view kBodies = "bodies";

// The order counts: a group that holds all of its shelf lists its entries in the order of these
// rows. An entry whose group has no row here appears in no group.
constexpr PaletteGroup kGroups[]{
    {Shelf::Units, kAll, "grid"},
    {Shelf::Units, "dinosaurs", "dinosaur"},
    {Shelf::Units, "humans", "helmet"},
    {Shelf::Units, "primates", "ape"},
    {Shelf::Units, "beasts", "paw"},
    {Shelf::Units, "crawlers", "snake"},
    {Shelf::Units, "others", "target"},
    {Shelf::Weapons, kAll, "grid"},
    {Shelf::Weapons, "guns", "gun"},
    {Shelf::Weapons, "blades", "sword"},
    {Shelf::Weapons, "arms", "hand"},
    {Shelf::Weapons, "armour", "shield"},
    {Shelf::Weapons, "machines", "wrench"},
    {Shelf::Building, "stone", "castle"},
    {Shelf::Building, "wood", "blocks"},
    {Shelf::Building, "fixtures", "flag"},
    {Shelf::Nature, "nature", "tree"},
    {Shelf::Creations, kBodies, "person"},
    {Shelf::Creations, "bodyParts", "wing"},
};

struct Offer {
  ShopItem item;
  std::vector<int> units;
};

// Units are named by their own index, never by that of a skin, because `shopItemOf` looks up the
// unit behind a skin. One that is missing here is free.
const Offer kOffers[]{
    {ShopItem::ANCIENT_HUMANS, {62, 63, 69, 70}},
    {ShopItem::WEREWOLF_GORGON_HILLGIANT, {60, 61, 72}},
    {ShopItem::WYVERN, {68}},
    {ShopItem::MINOTAUR, {64, 111}},
    {ShopItem::HYDRA, {65, 109}},
    {ShopItem::ANACONDA_PTERANODON_CROC_KOMODO, {36, 38, 81, 84}},
    {ShopItem::TITANOBOA, {37}},
    {ShopItem::MACHIMOSAURUS, {39}},
    {ShopItem::PURRUSAURUS, {83}},
    {ShopItem::HELLHOUND, {82}},
    {ShopItem::LAVA_GOLEM, {85}},
    {ShopItem::OGRE_LORD, {107}},
    {ShopItem::KOZAROG, {76}},
    {ShopItem::SCOURGE, {110}},
    {ShopItem::SCIMITARILLA_SHATERILLA_GHORHAMMER, {50, 51, 53}},
    {ShopItem::GORO, {54}},
    {ShopItem::ANT_BLADEWORM_SPIDER, {43, 44, 45}},
    {ShopItem::SCORPION_BEETLE_SWARMBUG, {46, 47, 86}},
    {ShopItem::MANTIS, {108}},
    {ShopItem::ANKYLOSAURUS, {21}},
    {ShopItem::STEGOSAURUS, {48}},
    {ShopItem::TRICERATOPS, {9}},
    {ShopItem::THERIZINOSAURUS, {24}},
    {ShopItem::BRACHIOSAURUS, {73}},
    {ShopItem::DEINONYCHUS_CRYO, {7, 19}},
    {ShopItem::CARNOTAURUS, {23}},
    {ShopItem::ALLOSAURUS, {22}},
    {ShopItem::SPINOSAURUS, {49}},
    {ShopItem::TREX, {8}},
};

bool isGenericBody(const PrefabEntry& unit) {
  return unit.group == kBodies;
}

std::vector<const PrefabEntry*> entriesWhere(const PrefabsManager& table,
                                             const std::function<bool(const PrefabEntry&)>& wanted) {
  std::vector<const PrefabEntry*> entries;
  for (const PrefabEntry& entry : table.entries()) {
    if (wanted(entry)) entries.push_back(&entry);
  }
  return entries;
}

/// "Low Wall" has the key "thing.LowWall".
std::string keyOfTitle(std::string_view title) {
  std::string key = "thing.";
  // Unsigned, because `isalnum` is undefined for the negative values that a plain char can have.
  for (const unsigned char letter : title) {
    if (std::isalnum(letter)) key += static_cast<char>(letter);
  }
  return key;
}

}  // namespace

std::span<const PaletteGroup> paletteGroups() {
  return kGroups;
}

bool isPaletteGroup(std::string_view name) {
  // "all" stands in several rows and is no group that an entry can belong to.
  return name != kAll && std::ranges::find(kGroups, name, &PaletteGroup::name) != std::end(kGroups);
}

std::vector<const PrefabEntry*> entriesOf(const PaletteGroup& group, const PrefabsManager& table) {
  std::vector<const PrefabEntry*> entries;
  for (const PaletteGroup& part : kGroups) {
    // For "all" of the weapons shelf this lets through guns, blades, arms, armour and machines,
    // and skips the rows of other shelves.
    if (part.shelf != group.shelf || (part.name != group.name && group.name != kAll)) continue;
    const auto isIn = [&part](const PrefabEntry& entry) { return entry.skinOf == 0 && entry.group == part.name; };
    std::ranges::copy(entriesWhere(table, isIn), std::back_inserter(entries));
  }
  return entries;
}

std::vector<const PrefabEntry*> skinsOf(const PrefabEntry& entry, const PrefabsManager& table) {
  auto skins = entriesWhere(table, [&](const PrefabEntry& other) { return other.skinOf == entry.index; });
  // The entry itself comes first, so the result is never empty, even for a unit without skins.
  skins.insert(skins.begin(), &entry);
  return skins;
}

std::vector<const PrefabEntry*> spawnableUnits(const PrefabsManager& table) {
  return entriesWhere(table, [](const PrefabEntry& entry) {
    return entry.kind() == PrefabKind::Unit && entry.skinOf == 0 && !isGenericBody(entry);
  });
}

Text titleOf(const PrefabEntry& entry) {
  // A text for the full title wins over that of its series.
  if (const std::string key = keyOfTitle(entry.title); Texts::has(key)) return textKey(key);
  // One of a numbered series, "Spike 2b", shares its text with the others.
  const std::size_t number = entry.title.find_first_of("0123456789");
  // "Spike 2b" is cut at 6, which leaves "Spike " and the key "thing.Spike"; "2b" is then added to
  // that text. Without a digit the key is the one that was just not found, so the title is used as
  // it is and `substr` is never called with `npos`.
  const std::string key = keyOfTitle(entry.title.substr(0, number));
  return verbatim(Texts::has(key) ? Texts::get(key) + " " + entry.title.substr(number) : entry.title);
}

ShopItem shopItemOf(const PrefabEntry& entry) {
  // Asked first, so that a generic body belongs to the unit creator whatever the offers say.
  if (isGenericBody(entry)) return ShopItem::UNIT_CREATOR;
  // A skin is sold with its unit: a skin of 62 gives ANCIENT_HUMANS, as 62 does.
  const int unit = entry.skinOf != 0 ? entry.skinOf : entry.index;
  for (const Offer& offer : kOffers) {
    if (std::ranges::count(offer.units, unit) > 0) return offer.item;
  }
  return ShopItem::FREE;
}

// Unit 62 has the key `kFirstUnitLock` + 62, while 76 has `kFirstUnitLock` itself and 103 has
// `kFirstUnitLock` + 113. A unit given index 0 or 113 would share a lock with one of these.
int lockKeyOf(const PrefabEntry& unit) {
  // Stored maps have no locks 74 to 76 and 103. The first two are skins; the others take numbers that no unit has.
  return MapSettings::kFirstUnitLock + (unit.index == 76 ? 0 : unit.index == 103 ? 113 : unit.index);
}

}  // namespace tussle
