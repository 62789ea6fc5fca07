#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tussle {

/// The groups of units that gold unlocks. The numbers are stored in the registry.
enum class ShopItem {
  FREE = 0,  ///< Never locked.
  ANCIENT_HUMANS = 2,
  WEREWOLF_GORGON_HILLGIANT = 3,
  WYVERN = 4,
  MINOTAUR = 5,
  HYDRA = 6,
  ANACONDA_PTERANODON_CROC_KOMODO = 7,
  TITANOBOA = 8,
  MACHIMOSAURUS = 9,
  PURRUSAURUS = 10,
  HELLHOUND = 11,
  LAVA_GOLEM = 12,
  OGRE_LORD = 13,
  KOZAROG = 14,
  SCOURGE = 15,
  SCIMITARILLA_SHATERILLA_GHORHAMMER = 16,
  GORO = 17,
  ANT_BLADEWORM_SPIDER = 18,
  SCORPION_BEETLE_SWARMBUG = 19,
  MANTIS = 20,
  ANKYLOSAURUS = 21,
  STEGOSAURUS = 22,
  TRICERATOPS = 23,
  THERIZINOSAURUS = 24,
  BRACHIOSAURUS = 25,
  DEINONYCHUS_CRYO = 26,
  CARNOTAURUS = 27,
  ALLOSAURUS = 28,
  SPINOSAURUS = 29,
  TREX = 30,
  UNIT_CREATOR = 31,
};

inline constexpr ShopItem kFirstShopItem = ShopItem::ANCIENT_HUMANS;
inline constexpr ShopItem kLastShopItem = ShopItem::UNIT_CREATOR;

namespace ShopPrices {
int goldPrice(ShopItem item);
}

/// The player's progress. Nothing here saves: see `ShopManager`. The fields are those of the file, in its order.
struct ShopRegistry {
  /// No gold, every group locked, no markers.
  ShopRegistry();

  /// Markers, such as campaign victories. An absent one reads 0.
  bool HasKey(std::string_view key) const { return keyValues.contains(key); }
  int GetInt(std::string_view key) const;
  void SetInt(std::string_view key, int value) { keyValues[std::string(key)] = value; }

  /// A group that the registry does not list is locked.
  bool isItemAvailable(ShopItem item) const;
  void makeItemAvailable(ShopItem item) { items[item] = true; }

  int getGoldAmount() const { return goldAmount; }
  void addGoldAmount(int amount);
  void subtractGoldAmount(int amount);
  void overrideGoldAmount(int amount) { goldAmount = amount; }

  bool operator==(const ShopRegistry&) const = default;

  int goldAmount = 0;
  std::map<ShopItem, bool> items;
  std::map<std::string, int, std::less<>> keyValues;
};

}  // namespace tussle
