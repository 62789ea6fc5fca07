#pragma once

#include <vector>

#include "sandbox/shop/ShopRegistry.h"
#include "shell/menus/Buttons.h"

// The palette's icons, and the drop-downs that stand among them.
namespace tussle {

class DropDown;
class Label;
class Picture;
class Shop;
class UnitPlacer;

/// Chooses a template for the placement tool, or opens the menu of its skins, or the shop's offer while it is locked.
class UnitIcon final : public ClickingButton {
public:
  Ref<UnitPlacer> unitPlacer;
  /// Of the skin that was chosen last.
  int unitPrefabIndex = 0;
  Ref<Picture> portrait;
  Ref<Object> skinMenuToOpen;
  ShopItem item = ShopItem::FREE;
  Ref<Shop> shop;
  Ref<Object> padLock;

  bool isAvailable() const;
  void press() override;

private:
  void onEnable() override { update(); }
  void update() override;
};

class UnitIconSkin final : public ClickingButton {
public:
  Ref<UnitIcon> icon;
  int unitPrefabIndex = 0;
  Ref<Picture> portrait;

private:
  void press() override;
};

/// On a drop-down that shows one of several icons, and chooses it: the gates, the rocks, the trees.
class VariantDropDown final : public Component {
public:
  std::vector<Ref<UnitIcon>> variants;

private:
  void awake() override;
  void showVariant();
};

using GateTypeDropDown = VariantDropDown;
using RockTypeDropDown = VariantDropDown;
using TreeColourDropDown = VariantDropDown;

/// From now on the label explains the option that is chosen.
void describeOptions(DropDown& dropDown, Label& descriptionText, std::vector<Text> descriptions);

}  // namespace tussle
