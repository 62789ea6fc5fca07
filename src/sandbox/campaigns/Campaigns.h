#pragma once

#include <array>
#include <string>
#include <string_view>

#include "shell/menus/MainMenu.h"

namespace tussle {

/// The rules of one campaign. Maps count from 1.
struct Campaign {
  /// The map that must be won, in an earlier campaign, to open a later one.
  static constexpr int kKeyMap = 8;

  /// Starts each map's victory key, and marks the bonus as paid. Stored in the player's progress.
  std::string_view key;
  OnReturnToMainMenuScript::MENU_TO_SHOW menu;
  int mapCount = 15;
  /// For each map but the last, which pays the bonus.
  std::array<int, 14> gold{};
  int bonus = 0;
  /// Either opens it; none for a campaign that is open from the start.
  std::array<const Campaign*, 2> openedBy{};

  std::string victoryKey(int map) const;
  /// Marks the map's reward as paid.
  std::string paidKey(int map) const;
  int reward(int map) const { return map < mapCount ? gold[map - 1] : bonus; }
  /// Among the maps that come with the game.
  std::string mapName(int map) const { return "campaigns/" + victoryKey(map); }

  bool isWon(int map) const;
  bool isOpen() const;
};

extern const Campaign kHumanSalvationCampaign;
extern const Campaign kRiseOfTheApesCampaign;
extern const Campaign kFantasticBeastsCampaign;
extern const Campaign kLizardHellCampaign;
extern const Campaign kInsectStormCampaign;
extern const Campaign kDeadRisingCampaign;

bool mapWon(std::string_view mapKey);

}  // namespace tussle
