/*
 * Gives the nrbf codec the names of the shop's enum and registry, and ties each named field of the
 * registry to the member that holds it.
 */
#pragma once

#include "engine/storage/nrbf/Codec.h"
#include "sandbox/shop/ShopRegistry.h"

namespace tussle::nrbf {

template <>
struct Schema<ShopItem> {
  static constexpr std::string_view kName = "ShopItem";
};

template <>
struct Schema<ShopRegistry> {
  static constexpr std::string_view kName = "ShopRegistry";
  static constexpr std::tuple kFields{
      Field{"goldAmount", &ShopRegistry::goldAmount},
      Field{"items", &ShopRegistry::items},
      Field{"keyValues", &ShopRegistry::keyValues},
  };
};

}  // namespace tussle::nrbf
