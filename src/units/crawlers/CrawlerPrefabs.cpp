#include "units/crawlers/CrawlerPrefabs.h"

#include "units/crawlers/quadrupeds/WaterBuffalo.h"
#include "units/framework/kit/CreatureKit.h"

namespace tussle {

PrefabTable crawlerPrefabs() {
  return {
      creaturePrefab<WaterBuffalo>({.index = 5, .name = "waterBuffalo", .title = "Water Buffalo", .price = 5}),
  };
}

}  // namespace tussle
