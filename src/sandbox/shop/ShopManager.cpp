/*
 * Keeps the player's shop progress in memory, and loads and saves it through one KeptFile.
 * loadShopRegistry has to run before the first save, since it opens that file. Callers change the
 * registry through the reference from shopRegistry, and nothing reaches the disk until
 * saveShopRegistry.
 */
#include "sandbox/shop/ShopManager.h"

#include "engine/core/Folders.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "sandbox/shop/ShopSchema.h"

namespace tussle::ShopManager {
namespace {

ShopRegistry registry;
KeptFile file;
bool allUnlocked = false;

const OnRestart unload([] {
  registry = {};
  file = {};
  allUnlocked = false;
});

Bytes encodeRegistry() {
  return nrbf::encode(registry);
}

}  // namespace

std::filesystem::path FILE_LOCATION() {
  // Existing progress is found by this exact name, so changing it would make players start afresh.
  return writableFolder() / "veriveded";
}

KeptFile::Found loadShopRegistry() {
  // Emptied first, so that nothing of an earlier load remains if the file yields no registry.
  registry = {};
  const KeptFile::Found found =
      file.open(FILE_LOCATION(), [](ByteView bytes) { registry = nrbf::decode<ShopRegistry>(bytes); });
  if (registry.goldAmount < 0) {
    logWarning("The progress holds {} gold, which counts as none", registry.goldAmount);
    registry.goldAmount = 0;
  }
  // Comes after the gold is corrected, so the new file never holds a negative amount.
  if (found != KeptFile::Found::Intact) file.save(encodeRegistry);
  return found;
}

ShopRegistry& shopRegistry() {
  return registry;
}

void unlockAllForThisRun() {
  // Kept outside the registry, so it is never saved as purchases.
  allUnlocked = true;
}

bool isUnlocked(ShopItem item) {
  return allUnlocked || item == ShopItem::FREE || registry.isItemAvailable(item);
}

bool saveShopRegistry() {
  return file.save(encodeRegistry);
}

}  // namespace tussle::ShopManager
