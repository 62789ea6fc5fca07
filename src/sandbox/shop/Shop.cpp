/*
 * Sells groups of units for gold. Shop::offer shows an item's tile, building it on first use; its
 * buy button leads to one of two pop-ups shared by all tiles, confirmation or refusal. Before
 * opening either, the tile hands itself to the pop-up as the place to return to, then hides. A
 * confirmed purchase goes back through the tile, which changes the registry, saves it and plays
 * its animation.
 */
#include "sandbox/shop/Shop.h"

#include <fmt/core.h>

#include "shell/audio/AudioManager.h"
#include "shell/menus/Buttons.h"
#include "shell/menus/Notice.h"

namespace tussle {
namespace {

// In seconds: how long a bought tile stays open to show its mark.
constexpr float kCloseDelay = 3;
constexpr float kPurchaseVolume = 0.5f;
constexpr float kShowcaseHeight = 210;
/// As many as the card shows side by side at a size that can be told apart; of a larger group, a spread of them.
constexpr std::size_t kMostPortraits = 4;
constexpr float kPadlockSize = 54;
/// What a row of portraits leaves free at either end, so that the padlock in the corner covers none of them.
constexpr float kPadlockRoom = kPadlockSize + theme::kMargin;

/// The price gives way to a mark that swells.
const Clips& tileClips() {
  // The track names must match the names that addTile gives the widgets: "price", "padlock" and
  // "unlocked". The mark grows from 0.4 to 1.25 in the first 0.2 seconds, then settles at 1.
  static const Clips clips = makeClips({
      Clip("Offered", 0.1f),
      Clip(PurchaseIcon::kPurchased, 0.5f)
          .active("price", {{0, false}})
          .active("padlock", {{0, false}})
          .active("unlocked", {{0, true}})
          .scale("unlocked", {{0, Vec3(0.4f)}, {0.2f, Vec3(1.25f)}, {0.5f, Vec3(1)}}),
  });
  return clips;
}

Text nameOf(ShopItem item) {
  // The text key holds the enum's number, so an item of value 3 is named by "shop.item3".
  // Renumbering ShopItem would give the items each other's names.
  return textKey(fmt::format("shop.item{}", static_cast<int>(item)));
}

}  // namespace

void saveProgress() {
  // A failed save undoes nothing: the registry in memory keeps its changes for the rest of the
  // run.
  if (!ShopManager::saveShopRegistry()) showNotice("campaign.unsavedProgress");
}

Panel& MoneyBar::addTo(Widget& parent) {
  Panel& bar = parent.row("gold").backing(Backing::Glass).padding(12, 6).minWidth(110);
  bar.pointerRole = PointerRole::None;
  bar.icon("gold", 34);
  // The component sits on the label itself, because lateUpdate looks for the Label on its own
  // object.
  bar.label({}, theme::kFigure).grow().add<MoneyBar>();
  return bar;
}

void MoneyBar::lateUpdate() {
  // Read afresh each time, so a purchase shows without anyone having to tell the bar.
  object().get<Label>().setNumber(ShopManager::shopRegistry().getGoldAmount());
}

void BuyWithGoldPopUp::init(PurchaseIcon& icon, int goldPrice) {
  icon_ = icon;
  goldPrice_ = goldPrice;
  priceText->setNumber(goldPrice);
}

void BuyWithGoldPopUp::confirmBuy() {
  object().setActive(false);
  // The tile is shown again before the purchase, since processBuy plays its animation and starts
  // the delay that closes it.
  icon_->object().setActive(true);
  icon_->processBuy(goldPrice_);
}

Shop& Shop::addTo(Widget& screen) {
  Shop& shop = screen.stack("shop").add<Shop>();
  // Must come before the pop-ups are added: addWayBack fetches this component for their buttons.
  shop.object().add<ButtonPingAtCam>();
  shop.addConfirmation();
  shop.addRefusal();
  return shop;
}

void Shop::offer(ShopItem item) {
  // A tile is built once and kept, so a second offer brings back the same pop-up and does not ask
  // for the portraits again.
  if (!tiles_.contains(item)) tiles_[item] = addTile(item);
  tiles_[item]->show();
}

PopUp& Shop::addTile(ShopItem item) {
  PopUp& tile = object().get<Panel>().popUp("offer", "shop.title").tone(Tone::Gold).cardWidth(620).closable();
  auto& icon = tile.add<PurchaseIcon>(*this, item);

  Panel& showcase = tile.body().row().backing(Backing::Well).height(kShowcaseHeight).justify(Align::Centre);
  if (portraits) {
    const auto all = portraits(item);
    const std::size_t shown = std::min(all.size(), kMostPortraits);
    for (std::size_t i = 0; i < shown; ++i) {
      // Takes evenly spaced pictures from the list: of ten, the four shown are 0, 2, 5 and 7. With
      // four or fewer, each is shown once. An empty list never gets here, so there is no division
      // by zero.
      showcase.picture().setTexture(all[i * all.size() / shown]).height(190).grow();
    }
    if (shown > 1) showcase.padding(kPadlockRoom, showcase.layout.padding.topLeft.y);
  }
  // Has to be asked before the padlock is added, which would itself count as a child. It covers
  // both a missing portraits function and one that returns nothing.
  if (showcase.children().empty()) showcase.icon(item == ShopItem::UNIT_CREATOR ? "wrench" : "paw", 130);
  showcase.icon("lock", kPadlockSize).named("padlock").anchor(Anchor::TopRight);
  tile.body().label(nameOf(item), theme::kTitle);

  Panel& price = tile.footer().row("price").grow();
  MoneyBar::addTo(price);
  price.spacer();
  price.button("buy", verbatim(std::to_string(ShopPrices::goldPrice(item))), "gold")
      .tone(Tone::Green)
      .size(220, 64)
      .onPress([&icon] { icon.buyWithGold(); });
  Panel& unlocked = tile.footer().row("unlocked").height(64).hidden();
  unlocked.icon("done", 52);
  unlocked.label("shop.unlocked", theme::kTitle).color(theme::kGreen);

  icon.iconAnimator = tile.add<Animator>(tileClips());
  return tile;
}

void Shop::addConfirmation() {
  PopUp& popUp = object().get<Panel>().popUp("confirmPurchase", "shop.title").tone(Tone::Gold);
  auto& script = popUp.add<BuyWithGoldPopUp>();
  popUp.body().label("shop.confirm");
  Panel& price = popUp.body().row().backing(Backing::Well).justify(Align::Centre);
  price.icon("gold", 48);
  script.priceText = price.label({}, theme::kFigure).textSize(38);
  // Only the pop-up to hide is fixed now. The tile to return to differs from purchase to purchase,
  // and buyWithGold sets it each time.
  cancelBuyWithGoldScript_ = addWayBack(popUp, "cancel", "common.cancel");
  popUp.footer().button("confirm", "shop.buy", "check").tone(Tone::Green).onPress([&script] { script.confirmBuy(); });
  buyWithGoldPopUpScript_ = script;
}

void Shop::addRefusal() {
  PopUp& popUp = object().get<Panel>().popUp("notEnoughGold", "shop.notEnoughGold").tone(Tone::Red);
  Panel& line = popUp.body().row().gap(18).justify(Align::Centre);
  line.icon("trophy", 64);
  line.label("shop.earnGold").textAlign(Align::Start);
  notEnoughGoldPopUpOKScript_ = addWayBack(popUp, "ok", "common.ok");
  notEnoughGoldPopUp_ = popUp.object();
}

TransitionButton2& Shop::addWayBack(PopUp& popUp, std::string name, const Text& caption) {
  auto& back = popUp.footer().button(std::move(name), caption).tone(Tone::Slate).add<TransitionButton2>();
  back.buttonPingAtCam = object().get<ButtonPingAtCam>();
  back.toDeactivate = popUp.object();
  return back;
}

void PurchaseIcon::buyWithGold() {
  if (ShopManager::isUnlocked(item_)) return;
  shop_->object().get<ButtonPingAtCam>().playClickSound();
  const int price = ShopPrices::goldPrice(item_);
  // Exactly the price is too little.
  if (price < ShopManager::shopRegistry().getGoldAmount()) {
    shop_->cancelBuyWithGoldScript_->toActivate = object();
    // The price and the tile are set before the pop-up appears, as it still holds those of the
    // previous purchase.
    shop_->buyWithGoldPopUpScript_->init(*this, price);
    shop_->buyWithGoldPopUpScript_->object().setActive(true);
  } else {
    shop_->notEnoughGoldPopUpOKScript_->toActivate = object();
    shop_->notEnoughGoldPopUp_->setActive(true);
  }
  // Both branches end here: the tile makes way for the pop-up, and comes back through its button
  // or through confirmBuy.
  object().setActive(false);
}

void PurchaseIcon::processBuy(int goldAmount) {
  // Asked again here, so that a repeated confirmation cannot take the gold twice.
  if (ShopManager::isUnlocked(item_)) return;
  ShopManager::shopRegistry().makeItemAvailable(item_);
  ShopManager::shopRegistry().subtractGoldAmount(goldAmount);
  // Saved once after both changes, so the file does not record the item without its payment.
  saveProgress();
  iconAnimator->play(kPurchased);
  AudioManager::addAudioJob({soundClip("purchase"), position(), kPurchaseVolume, 0});
  after(seconds(kCloseDelay), [this] { object().setActive(false); });
}

}  // namespace tussle
