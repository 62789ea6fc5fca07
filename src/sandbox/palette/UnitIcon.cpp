/*
 * Turns presses on the palette's icons into a template for the unit placer. An icon either offers
 * its item in the shop, opens its skin menu, or hands over its prefab index; a skin writes its own
 * index and picture back into its icon. Drop-downs show one icon of several and press it on the
 * player's behalf.
 */
#include "sandbox/palette/UnitIcon.h"

#include "engine/ui/Ui.h"
#include "sandbox/campaigns/SandBoxCustomBattleInit.h"
#include "sandbox/editor/UnitPlacer.h"
#include "sandbox/shop/Shop.h"

namespace tussle {

bool UnitIcon::isAvailable() const {
  return ShopManager::isUnlocked(item) || SandBoxCustomBattleInit::IS_CUSTOM_BATTLE();
}

void UnitIcon::press() {
  if (!isAvailable()) return shop->offer(item);
  skinMenuToOpen ? skinMenuToOpen->setActive(true) : unitPlacer->setUnitPrefabs(unitPrefabIndex);
}

void UnitIcon::update() {
  // Checked on each update, so the padlock goes as soon as the item is bought.
  padLock->setActive(!isAvailable());
  const bool isChoosingSkin = skinMenuToOpen && skinMenuToOpen->isActive();
  object().get<Button>().select(isChoosingSkin || unitPlacer->getPrefabIndex() == unitPrefabIndex);
}

void UnitIconSkin::press() {
  icon->skinMenuToOpen->setActive(false);
  // The icon must take over the index, because its update compares it with the placer's to decide
  // whether it is highlighted.
  icon->unitPrefabIndex = unitPrefabIndex;
  icon->portrait->setTexture(portrait->texture());
  icon->unitPlacer->setUnitPrefabs(unitPrefabIndex);
}

void VariantDropDown::awake() {
  DropDown& dropDown = object().get<DropDown>();
  dropDown.onChange([this, &dropDown] {
    showVariant();
    // Goes through the icon's own press, so a locked variant leads to the shop here too. The first
    // showVariant in awake only shows, and chooses nothing.
    variants[dropDown.value()]->press();
  });
  showVariant();
}

void VariantDropDown::showVariant() {
  const int chosen = object().get<DropDown>().value();
  for (int i = 0; const Ref<UnitIcon>& variant : variants) variant->object().setActive(i++ == chosen);
}

void describeOptions(DropDown& dropDown, Label& descriptionText, std::vector<Text> descriptions) {
  // The texts are moved into the handler, but the drop-down and the label are held by reference
  // and must outlive it. There must be a text for each option, in the same order.
  const auto setText = [&, texts = std::move(descriptions)] { descriptionText.setText(texts[dropDown.value()]); };
  dropDown.onChange(setText);
  setText();
}

}  // namespace tussle
