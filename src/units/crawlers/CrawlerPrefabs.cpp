#include "units/crawlers/CrawlerPrefabs.h"

namespace tussle {

PrefabTable crawlerPrefabs() {
  return {};
}

}  // namespace tussle
