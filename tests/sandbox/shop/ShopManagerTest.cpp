/*
 * Loads and saves the player's gold and purchases through the one registry of the process, and
 * checks what each state of the file on disk leads to. A load reports whether the file was intact,
 * unreadable or out of reach, and that decides whether it is used, set aside or left alone.
 */
#include "sandbox/shop/ShopManager.h"

#include <climits>

#include "engine/core/ProcessState.h"
#include "sandbox/shop/ShopSchema.h"
#include "support/StoredFiles.h"

namespace tussle {
namespace {

using namespace ShopManager;

TEST(Progress, TheSampleLoadsAndChangesOutliveTheProcess) {
  writeFile(writableFolder() / "veriveded", readFile(samplePath("veriveded")));
  ASSERT_EQ(loadShopRegistry(), KeptFile::Found::Intact);
  EXPECT_EQ(shopRegistry().getGoldAmount(), 505);
  EXPECT_TRUE(shopRegistry().isItemAvailable(ShopItem::TREX) && !shopRegistry().isItemAvailable(ShopItem::HYDRA));
  EXPECT_EQ(shopRegistry().GetInt("MHumanSalvation1"), 7);

  // The registry already has 505, so a plain sum would overflow; the amount stops at INT_MAX.
  shopRegistry().addGoldAmount(INT_MAX);
  shopRegistry().items.erase(ShopItem::TREX);
  const ShopRegistry saved = shopRegistry();
  EXPECT_TRUE(saveShopRegistry());
  // Drops what the process holds in memory, so that the next load can take the changes only from
  // the file.
  restartProcessState(1);
  loadShopRegistry();
  EXPECT_EQ(shopRegistry(), saved);
  EXPECT_EQ(shopRegistry().getGoldAmount(), INT_MAX);
  EXPECT_FALSE(shopRegistry().isItemAvailable(ShopItem::TREX));
}

TEST(Progress, AnUndecodableRegistryIsKeptAndAFreshOneStarted) {
  writeFile(writableFolder() / "veriveded", bytesOf("damaged"));
  EXPECT_EQ(loadShopRegistry(), KeptFile::Found::Unreadable);
  EXPECT_EQ(readFile(writableFolder() / "veriveded.damaged1"), bytesOf("damaged"));
  // The first load has already written the fresh registry, so a second one finds a good file.
  EXPECT_EQ(loadShopRegistry(), KeptFile::Found::Intact);
  EXPECT_EQ(shopRegistry(), ShopRegistry());
}

TEST(Progress, GoldBelowZeroCountsAsNone) {
  ShopRegistry owing;
  owing.goldAmount = -40;
  writeFile(writableFolder() / "veriveded", nrbf::encode(owing));
  // The file itself is sound; only the amount is corrected.
  EXPECT_EQ(loadShopRegistry(), KeptFile::Found::Intact);
  EXPECT_EQ(shopRegistry().getGoldAmount(), 0);
}

TEST(Progress, ARegistryTheSystemWillNotGiveIsLeftAsItIsAndNeverWrittenOver) {
  // A folder in its place fails as refused rights or a failing disk do: the bytes may be fine.
  const auto path = writableFolder() / "veriveded";
  // The inner folder lets the check at the end see that the contents survived too.
  std::filesystem::create_directories(path / "gold");
  EXPECT_EQ(loadShopRegistry(), KeptFile::Found::Unreachable);
  shopRegistry().addGoldAmount(5);
  // After a load that could not reach the file, saving is refused even though the registry in
  // memory has changed.
  EXPECT_FALSE(saveShopRegistry());
  EXPECT_TRUE(std::filesystem::is_directory(path / "gold"));
  EXPECT_FALSE(std::filesystem::exists(writableFolder() / "veriveded.damaged1"));
}

}  // namespace
}  // namespace tussle
