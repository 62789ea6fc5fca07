#pragma once

#include <vector>

#include "engine/ui/Ui.h"
#include "sandbox/campaigns/Campaigns.h"
#include "shell/menus/SceneChange.h"

// The behaviours of the campaigns' menus.
namespace tussle {

/// One campaign's menu. Each time it is switched on it pays what has been won since, and locks what is not yet reached.
class ICampaign final : public Component {
public:
  explicit ICampaign(const Campaign& campaign) : campaign_(campaign) {}

  /// From map 1 on.
  std::vector<Ref<Button>> mapButtons;
  /// The overview, to which the menu gives way when the campaign is completed.
  Ref<Object> campaignMenu;
  Ref<Animator> tickAnimator;
  Ref<Label> goldAmountAddedText;
  Ref<Object> goldAddedPopUp;

  static constexpr const char* kGlow = "Glow";

  static void deactivateButton(Button& button) { button.animator().play(Button::kDeactivated); }

private:
  void onEnable() override;
  bool isUnpaid(int map) const;
  void payGold(int map);
  void checkCampaignCompletion();

  const Campaign& campaign_;
};

/// The overview. Each time it is switched on it locks the campaigns that are not yet open.
class CampaignsMainMenu final : public Component {
public:
  std::vector<std::pair<const Campaign*, Ref<Button>>> buttons;

private:
  void onEnable() override;
};

/// Hides its mark unless the map is won.
class Tick final : public Component {
public:
  Tick(std::string mapName, Object& tick) : mapName_(std::move(mapName)), tick_(tick) {}

private:
  void onEnable() override { tick_->setActive(mapWon(mapName_)); }

  std::string mapName_;
  Ref<Object> tick_;
};

/// A map's button.
class InitiateSandBoxCampaignBattle final : public MoveToScene {
public:
  InitiateSandBoxCampaignBattle(Curtain curtain, const Campaign& campaign, int map)
      : MoveToScene(std::move(curtain), kSandboxScene), campaign_(campaign), map_(map) {}

private:
  void press() override;

  const Campaign& campaign_;
  int map_;
};

}  // namespace tussle
