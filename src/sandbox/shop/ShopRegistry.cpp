/*
 * Prices the groups of units and does the sums on a player's gold, opened groups and markers.
 * Lookups use find, so asking about an absent key inserts nothing and two equal registries stay
 * equal.
 */
#include "sandbox/shop/ShopRegistry.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tussle {
namespace {

// Gold is added up in 64 bits and then clamped, because an int would overflow: INT_MAX plus 1
// stays INT_MAX.
int saturate(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, INT_MIN, INT_MAX));
}

}  // namespace

int ShopPrices::goldPrice(ShopItem item) {
  switch (item) {
    using enum ShopItem;
    case FREE: return 0;
    case HYDRA:
    case KOZAROG:
    case SCOURGE:
    case GORO:
    case MANTIS: return 1000;
    case SPINOSAURUS: return 1500;
    case TREX: return 2000;
    case UNIT_CREATOR: return 4000;
    default: return 500;
  }
}

ShopRegistry::ShopRegistry() {
  for (int item = static_cast<int>(kFirstShopItem); item <= static_cast<int>(kLastShopItem); ++item) {
    items[static_cast<ShopItem>(item)] = false;
  }
}

int ShopRegistry::GetInt(std::string_view key) const {
  const auto found = keyValues.find(key);
  return found == keyValues.end() ? 0 : found->second;
}

bool ShopRegistry::isItemAvailable(ShopItem item) const {
  const auto found = items.find(item);
  return item == ShopItem::FREE || (found != items.end() && found->second);
}

void ShopRegistry::addGoldAmount(int amount) {
  goldAmount = saturate(std::int64_t{goldAmount} + amount);
}

// The lower bound is INT_MIN, not zero: 300 less 500 gives -200.
void ShopRegistry::subtractGoldAmount(int amount) {
  goldAmount = saturate(std::int64_t{goldAmount} - amount);
}

}  // namespace tussle
