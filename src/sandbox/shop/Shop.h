#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Ui.h"
#include "sandbox/shop/ShopManager.h"

namespace tussle {

class PurchaseIcon;
class TransitionButton2;

/// Saves the registry, and tells the player when that fails.
void saveProgress();

/// Keeps a label on the player's gold.
class MoneyBar final : public Component {
public:
  /// A coin and the amount, named "gold".
  static Panel& addTo(Widget& parent);

private:
  void lateUpdate() override;
};

/// The confirmation of a purchase.
class BuyWithGoldPopUp final : public Component {
public:
  Ref<Label> priceText;

  void init(PurchaseIcon& icon, int goldPrice);
  void confirmBuy();

private:
  Ref<PurchaseIcon> icon_;
  int goldPrice_ = 0;
};

/// The gold shop: a tile for each group of units, and the pop-ups that they share.
class Shop final : public Component {
public:
  static Shop& addTo(Widget& screen);

  /// The pictures of a group's units, asked for when its tile is first shown.
  std::function<std::vector<std::shared_ptr<const Texture>>(ShopItem)> portraits;

  /// Shows the group's tile, the pop-up "offer".
  void offer(ShopItem item);

private:
  friend class PurchaseIcon;

  PopUp& addTile(ShopItem item);
  void addConfirmation();
  void addRefusal();
  /// Hides the pop-up, and shows the tile that led to it.
  TransitionButton2& addWayBack(PopUp& popUp, std::string name, const Text& caption);

  std::map<ShopItem, Ref<PopUp>> tiles_;
  Ref<BuyWithGoldPopUp> buyWithGoldPopUpScript_;
  Ref<TransitionButton2> cancelBuyWithGoldScript_;
  Ref<Object> notEnoughGoldPopUp_;
  Ref<TransitionButton2> notEnoughGoldPopUpOKScript_;
};

/// One tile of the shop.
class PurchaseIcon final : public Component {
public:
  PurchaseIcon(Shop& shop, ShopItem item) : shop_(shop), item_(item) {}

  static constexpr const char* kPurchased = "Purchased";
  Ref<Animator> iconAnimator;

  /// Does nothing for a group that the player already has.
  void buyWithGold();
  void processBuy(int goldAmount);

private:
  Ref<Shop> shop_;
  ShopItem item_;
};

}  // namespace tussle
