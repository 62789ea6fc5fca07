/*
 * Holds the campaigns' data and derives from it the keys under which wins and payments are stored.
 * Whether a map is won is read from the shop registry on each call, so a campaign opens as soon as
 * a key map's win is recorded.
 */
#include "sandbox/campaigns/Campaigns.h"

#include <fmt/core.h>

#include "sandbox/campaigns/SandBoxCustomBattleInit.h"
#include "sandbox/shop/ShopManager.h"

namespace tussle {
namespace {

using enum OnReturnToMainMenuScript::MENU_TO_SHOW;

// Entry 0 belongs to map 1, so map 6 pays 10. The fourteen entries add up to 135, and the bonus of
// 40 brings a campaign to 175.
constexpr std::array kFirstRewards{5, 5, 5, 5, 5, 10, 10, 10, 10, 10, 15, 15, 15, 15};
constexpr std::array kSecondRewards{10, 10, 10, 10, 10, 15, 15, 15, 15, 15, 20, 20, 20, 20};
// Only addresses are stored, so these lists can come before the campaigns they point to.
constexpr std::array kFirstCampaigns{&kHumanSalvationCampaign, &kRiseOfTheApesCampaign};
constexpr std::array kSecondCampaigns{&kFantasticBeastsCampaign, &kLizardHellCampaign};

}  // namespace

const Campaign kHumanSalvationCampaign{
    .key = "MHumanSalvation", .menu = HUMAN_SALVATION_CAMPAIGN, .gold = kFirstRewards, .bonus = 40};
const Campaign kRiseOfTheApesCampaign{
    .key = "RiseOfTheApes", .menu = RISE_OF_THE_APES_CAMPAIGN, .gold = kFirstRewards, .bonus = 40};
const Campaign kFantasticBeastsCampaign{.key = "FantasticBeasts",
                                        .menu = FANTASTIC_BEASTS,
                                        .gold = kSecondRewards,
                                        .bonus = 100,
                                        .openedBy = kFirstCampaigns};
const Campaign kLizardHellCampaign{
    .key = "LizardHell", .menu = LIZARD_HELL, .gold = kSecondRewards, .bonus = 100, .openedBy = kFirstCampaigns};
const Campaign kInsectStormCampaign{.key = "InsectStorm",
                                    .menu = INSECT_STORM,
                                    .gold = {10, 10, 10, 15, 15, 15, 20, 20, 20, 25, 25, 30, 30, 40},
                                    .bonus = 150,
                                    .openedBy = kSecondCampaigns};
// With neither gold nor bonus, every reward here is 0. Nine maps still include the key map, number
// 8.
const Campaign kDeadRisingCampaign{
    .key = "DEAD_RISING", .menu = DEAD_RISING, .mapCount = 9, .openedBy = kSecondCampaigns};

std::string Campaign::victoryKey(int map) const {
  // Map 3 of RiseOfTheApes gives "RiseOfTheApes3". The same text names the map's file, so changing
  // a key affects both stored wins and loading.
  return fmt::format("{}{}", key, map);
}

std::string Campaign::paidKey(int map) const {
  // The last map's marker is the bare key, without a number, so it cannot clash with a victory
  // key.
  if (map == mapCount) return std::string(key);
  // Players' files hold this one marker with a letter missing.
  return victoryKey(map) == "LizardHell9" ? "LizardHel9Cash" : victoryKey(map) + "Cash";
}

bool Campaign::isWon(int map) const {
  return mapWon(victoryKey(map));
}

bool Campaign::isOpen() const {
  // Only the first entry is tested for null, so `openedBy` must hold two campaigns or none.
  return !openedBy[0] || openedBy[0]->isWon(kKeyMap) || openedBy[1]->isWon(kKeyMap);
}

bool mapWon(std::string_view mapKey) {
  return ShopManager::shopRegistry().GetInt(mapKey) == SandBoxCustomBattleInit::VICTORY_VALUE;
}

}  // namespace tussle
