/*
 * Drives the shop through simulated presses: offering a group, buying it with gold, and laying out
 * its tile and pop-ups in each language and window size. The shop and the tests work on the same
 * registry, so a test sets the gold directly and then reads what a purchase left.
 */
#include "sandbox/shop/Shop.h"

#include "engine/render/Overlay.h"
#include "engine/ui/widgets/Picture.h"
#include "support/ui/UiDriver.h"

namespace tussle {
namespace {

// The order of the members matters: the driver and the shop are both built from the scene. The
// registry is a reference, so it also shows what a later load brings in.
struct ShopTest : testing::Test {
  ShopTest() { ShopManager::loadShopRegistry(); }

  Scene scene;
  UiDriver ui{scene};
  Shop& shop = Shop::addTo(Canvas::of(scene).screen());
  ShopRegistry& registry = ShopManager::shopRegistry();
};

TEST_F(ShopTest, AGroupCostsMoreThanExactlyItsPriceAndIsPaidForOnce) {
  // 500 is exactly the price, and that is not enough.
  registry.overrideGoldAmount(500);
  shop.offer(ShopItem::WYVERN);
  ui.press("offer/buy");
  ui.press("notEnoughGold/ok");

  registry.overrideGoldAmount(1200);
  ui.press("offer/buy");
  ui.press("confirmPurchase/cancel");
  EXPECT_FALSE(ShopManager::isUnlocked(ShopItem::WYVERN));

  ui.press("offer/buy");
  ui.press("confirmPurchase/confirm");
  // Asks to buy again while the tile is still up: no second confirmation may appear, and the gold
  // must end at 1200 - 500 = 700, not 200.
  ui.find<PurchaseIcon>("offer").buyWithGold();
  EXPECT_FALSE(ui.isShown("confirmPurchase"));
  ui.wait(3.1f);
  EXPECT_FALSE(ui.isShown("offer"));

  // No test code saved anything, so what this load finds was written by the purchase itself.
  ShopManager::loadShopRegistry();
  EXPECT_EQ(registry.getGoldAmount(), 700);
  EXPECT_TRUE(ShopManager::isUnlocked(ShopItem::WYVERN));
}

TEST_F(ShopTest, UnlockingAllLeavesTheRegistryAsItIs) {
  ShopManager::unlockAllForThisRun();
  EXPECT_TRUE(ShopManager::isUnlocked(ShopItem::UNIT_CREATOR));
  // The unlocking is kept apart from the registry, so a later save cannot turn it into purchases.
  EXPECT_EQ(registry, ShopRegistry());
}

TEST_F(ShopTest, EveryTileFitsInEveryLanguage) {
  for (const glm::ivec2& window : kLayoutWindows) {
    ui.setWindowSize(window);
    for (int item = static_cast<int>(kFirstShopItem); item <= static_cast<int>(kLastShopItem); ++item) {
      shop.offer(static_cast<ShopItem>(item));
      for (int language = 1; language <= kLanguageCount; ++language) {
        Texts::setLanguage(language);
        EXPECT_THAT(ui.layoutFaults(), testing::IsEmpty()) << item << " in " << language << " at " << window.x;
      }
      // Closes the tile before the next item is offered, so that each is laid out alone.
      ui.press("offer/close");
    }
  }
}

TEST_F(ShopTest, AGroupOfManyShowsAFewOfThemLargeEnoughToTellApart) {
  const auto portrait = std::make_shared<Texture>(Image(4, 4, {0, 255, 0, 255}));
  shop.portraits = [&portrait](ShopItem) { return std::vector<std::shared_ptr<const Texture>>(21, portrait); };
  shop.offer(ShopItem::UNIT_CREATOR);
  ui.runFrames(2);
  const auto pictures = ui.find("offer").object().findAllInChildren<Picture>();
  // Of the 21 portraits only four are shown, as more would be too small to tell apart.
  EXPECT_EQ(pictures.size(), 4);
  const Rect padlock = ui.find("offer/padlock").rect();
  for (const Picture* picture : pictures) {
    EXPECT_GT(picture->rect().width(), 100) << "points across";
    // The overlap of the two rectangles must be empty.
    EXPECT_TRUE(picture->rect().within(padlock).isEmpty()) << "the padlock hides a corner of one of them";
  }
}

TEST_F(ShopTest, ItsPopUpsFitInEveryLanguage) {
  shop.offer(ShopItem::ANACONDA_PTERANODON_CROC_KOMODO);
  for (const glm::ivec2& window : kLayoutWindows) {
    ui.setWindowSize(window);
    for (int language = 1; language <= kLanguageCount; ++language) {
      Texts::setLanguage(language);
      // Languages count from 1, the tags from 0.
      const std::string where = fmt::format("{}-{}", kLanguageTags[language - 1], nameOfWindow(window));
      ui.screenshot("shop-tile-" + where);
      // No gold brings up the refusal, and 900 is enough for the confirmation. Each is left by its
      // own button, which neither buys anything nor closes the tile, so the next round can press
      // buy again.
      for (const auto& [gold, wayBack] : {std::pair{0, "ok"}, {900, "cancel"}}) {
        registry.overrideGoldAmount(gold);
        ui.press("buy");
        EXPECT_THAT(ui.layoutFaults(), testing::IsEmpty()) << where;
        ui.screenshot(fmt::format("shop-{}-{}", gold, where));
        ui.press(wayBack);
      }
    }
  }
}

}  // namespace
}  // namespace tussle
