/*
 * Settles a campaign's progress when its menu is switched on: it locks maps, pays each won map
 * once and, when the last is newly won, gives way to the overview. A map's button leaves a request
 * for the sandbox scene and then changes scene.
 */
#include "sandbox/campaigns/CampaignMenus.h"

#include <fmt/core.h>

#include "sandbox/campaigns/SandBoxCustomBattleInit.h"
#include "sandbox/maps/ShippedMaps.h"
#include "sandbox/shop/Shop.h"

namespace tussle {

void ICampaign::onEnable() {
  for (int map = 1; map < campaign_.mapCount; ++map) {
    // `mapButtons` starts at map 1, so index `map` is the button of the next map: winning map 3
    // leaves map 4 unlocked, and map 1 is never locked.
    if (!campaign_.isWon(map)) deactivateButton(*mapButtons[map]);
    if (isUnpaid(map)) payGold(map);
  }
  checkCampaignCompletion();
}

bool ICampaign::isUnpaid(int map) const {
  // Only the marker's presence counts, which is why `payGold` can store 0. A reward of 0 never
  // counts as unpaid.
  return campaign_.isWon(map) && campaign_.reward(map) > 0 &&
         !ShopManager::shopRegistry().HasKey(campaign_.paidKey(map));
}

void ICampaign::payGold(int map) {
  ShopRegistry& registry = ShopManager::shopRegistry();
  registry.SetInt(campaign_.paidKey(map), 0);
  registry.addGoldAmount(campaign_.reward(map));
  saveProgress();
  goldAmountAddedText->setText(verbatim(fmt::format("+{}", campaign_.reward(map))));
  playClipAtPoint(soundClip("gold"), Vec3(0), kClickVolume);
  goldAddedPopUp->setActive(true);
}

void ICampaign::checkCampaignCompletion() {
  if (!isUnpaid(campaign_.mapCount)) return;
  playClipAtPoint(soundClip("victory"), Vec3(0), kClickVolume);
  object().setActive(false);
  campaignMenu->setActive(true);
  tickAnimator->play(kGlow);
  payGold(campaign_.mapCount);
}

void CampaignsMainMenu::onEnable() {
  for (const auto& [campaign, button] : buttons) {
    if (!campaign->isOpen()) ICampaign::deactivateButton(*button);
  }
}

void InitiateSandBoxCampaignBattle::press() {
  // The return menu and the request must be in place before the scene change begins.
  OnReturnToMainMenuScript::menuToShowOnReturn = campaign_.menu;
  SandBoxCustomBattleInit::INIT_CUSTOM_BATTLE(shippedMapPath(campaign_.mapName(map_)), campaign_.victoryKey(map_));
  MoveToScene::press();
}

}  // namespace tussle
