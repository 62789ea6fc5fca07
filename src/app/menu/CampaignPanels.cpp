/*
 * Builds the campaign part of the main menu: an overview with a button for each campaign, a panel
 * of numbered maps behind each, and a purse above them all. The table of looks drives everything,
 * and its order gives the campaigns their numbers. Locks, ticks and progress are read from the
 * Campaign objects while the panels are built. The scripts made here are then given the shared
 * reward display, and are registered with the script that handles the return from a battle.
 */
#include <fmt/core.h>

#include <algorithm>

#include "app/menu/MenuParts.h"
#include "sandbox/campaigns/CampaignMenus.h"
#include "sandbox/maps/ShippedMaps.h"
#include "sandbox/palette/Portraits.h"
#include "sandbox/shop/Shop.h"
#include "shell/behaviours/Timers.h"

namespace tussle {
namespace {

// Joins a campaign to its appearance. It holds the campaign by reference, so that must outlive the
// table.
struct CampaignLook {
  const Campaign& campaign;
  /// Its title is the text "campaign.`name`".
  std::string name;
  const char* icon;
  Tone tone;
  // The landscape whose portrait fills the button.
  int landscape;
  /// Says what opens it.
  Text hint;
};

// The order is that of the buttons, numbered from 1. A hint is shown only while its campaign is
// closed; the first two entries have none.
const CampaignLook kLooks[] = {
    {kHumanSalvationCampaign, "humanSalvation", "helmet", Tone::Red, 14, {}},
    {kRiseOfTheApesCampaign, "riseOfTheApes", "ape", Tone::Green, 10, {}},
    {kFantasticBeastsCampaign, "fantasticBeasts", "demon", Tone::Blue, 18, "campaign.opensAfterFirst"},
    {kLizardHellCampaign, "lizardHell", "dinosaur", Tone::Gold, 7, "campaign.opensAfterFirst"},
    {kInsectStormCampaign, "insectStorm", "bug", Tone::Green, 5, "campaign.opensAfterSecond"},
    {kDeadRisingCampaign, "deadRising", "skull", Tone::Red, 15, "campaign.opensAfterSecond"},
};

constexpr float kRewardSeconds = 3;

struct GoldDisplay {
  Panel& popUp;
  Label& added;
};

/// The player's gold and each reward stay bright above every panel.
GoldDisplay addGoldDisplay(Panel& screen) {
  // On a level of its own, so that the pop-ups do not cover it.
  Panel& above = screen.child<Panel>("purse", Level::Menu);
  MoneyBar::addTo(above).anchor(Anchor::TopRight);
  Panel& popUp = above.row("reward").backing(Backing::Glass).padding(12, 6).poppingIn().hidden();
  popUp.anchor(Anchor::TopRight, {theme::kMargin, 68}).add<TimedDeactivator>().time = kRewardSeconds;
  // The reward may lie over buttons, and must not catch the clicks meant for them.
  popUp.pointerRole = PointerRole::None;
  popUp.icon("trophy", 40);
  return {popUp, popUp.label({}, theme::kTitle).color(theme::kGreen)};
}

// Built on the first call and shared by the ticks of all campaigns. The glow swells to 1.45 and is
// back at 1 after 0.9 seconds, so the loop has no jump.
const Clips& tickClips() {
  static const Clips clips = makeClips({
      Clip("Still", 0.1f).scale("", {{0, Vec3(1)}}),
      Clip(ICampaign::kGlow, 0.9f).scale("", {{0, Vec3(1)}, {0.45f, Vec3(1.45f)}, {0.9f, Vec3(1)}}).loop(),
  });
  return clips;
}

// The victory key of the map is what ties the tick to a saved win.
IconView& addTick(Button& button, const Campaign& campaign, int map) {
  IconView& tick = button.icon("done", 40).named("tick").anchor(Anchor::TopRight, Vec2(-7));
  button.add<Tick>(campaign.victoryKey(map), tick.object());
  return tick;
}

// The button ends in one of three ways: closed, with a lock and the hint; open but without maps,
// with a clock; or playable, with its progress. The closed case is tested first, so a closed
// campaign without maps shows the lock.
Button& addCampaignButton(Panel& grid, const CampaignLook& look, int number) {
  const Campaign& campaign = look.campaign;
  Button& button = grid.tile(look.name).tone(look.tone).height(236).inset(9).gap(2);
  Picture& view = button.picture().setTexture(portraitOfLandscape(look.landscape)).framed().grow();
  view.icon(look.icon, 88);
  view.label(verbatim(std::to_string(number)), theme::kTitle).anchor(Anchor::TopLeft, {14, 6});
  button.label(textKey("campaign." + look.name), theme::kHeading).textSize(26).height(40);
  if (!campaign.isOpen()) {
    button.label(look.hint, theme::kCaption).height(40);
    view.icon("lock", 38).anchor(Anchor::TopRight);
    return button;
  }
  // The first map stands for the whole campaign here; later ones may still be absent, which
  // addMapsPanel deals with.
  if (shippedMapNames(campaign.mapName(1)).empty()) {
    view.color(Color::hex(0x9ba3bd)).icon("clock", 36).anchor(Anchor::TopRight);
    button.tone(Tone::Slate).label("campaign.comingSoon", theme::kCaption).textSize(19).color(theme::kGold).height(40);
    return button;
  }
  int won = 0;
  // Maps count from 1, and each win adds 1.
  for (int map = 1; map <= campaign.mapCount; ++map) won += campaign.isWon(map);
  ProgressBar& progress = button.stack().height(40).progressBar("progress").anchor(Anchor::Centre).width(230);
  // The cast matters: 3 wins of 12 give 0.25, where whole numbers would give 0 until the last win.
  progress.fill().setLocalScale({static_cast<float>(won) / campaign.mapCount, 1, 1});
  progress.label(verbatim(fmt::format("{} / {}", won, campaign.mapCount)), theme::kCaption);
  return button;
}

// A map is playable if it is shipped and the one before it is won; map 1 has none before it. This
// decides only about the lock picture. Whether the button reacts depends on shipped alone, so the
// press on a locked map still reaches InitiateSandBoxCampaignBattle.
Button& addMapButton(Panel& grid, const MenuContext& menu, const Campaign& campaign, int map, bool shipped) {
  const bool playable = shipped && (map == 1 || campaign.isWon(map - 1));
  Button& button = grid.tile(fmt::format("map{}", map)).height(112).align(Align::Centre).gap(0);
  button.tone(campaign.isWon(map) ? Tone::Blue : Tone::Green).interactive = shipped;
  button.add<InitiateSandBoxCampaignBattle>(menu.curtain, campaign, map);
  button.label(verbatim(std::to_string(map)), theme::kBanner).textSize(44);
  // The reward disappears from the button once the map is won. The last map shows a trophy instead
  // of gold.
  if (campaign.reward(map) > 0 && !campaign.isWon(map)) {
    Panel& reward = button.row().gap(6);
    reward.icon(map == campaign.mapCount ? "trophy" : "gold", 24);
    reward.label({}, theme::kFigure).textSize(21).setNumber(campaign.reward(map));
  }
  if (!playable) button.icon("lock", 26).anchor(Anchor::TopRight, Vec2(9));
  addTick(button, campaign, map);
  return button;
}

void addBackButton(PopUp& popUp, Object& target) {
  popUp.footer().button("back", "common.back", "back").tone(Tone::Slate).add<TransitionButton>(target, popUp.object());
}

ICampaign& addMapsPanel(const MenuContext& menu, const CampaignLook& look, PopUp& overview) {
  const Campaign& campaign = look.campaign;
  PopUp& popUp = menu.screen.popUp(look.name + "Maps", textKey("campaign." + look.name)).tone(look.tone).cardWidth(860);
  auto& script = popUp.add<ICampaign>(campaign);
  script.campaignMenu = overview.object();

  // Fetched once for all the maps of the panel, then searched by full name.
  const std::vector<std::string> shipped = shippedMapNames("campaigns/");
  Panel& grid = popUp.body().grid(5).gap(14).backing(Backing::Well).padding(16);
  for (int map = 1; map <= campaign.mapCount; ++map) {
    const bool isShipped = std::ranges::count(shipped, campaign.mapName(map)) > 0;
    // Kept in map order, so map 1 is at index 0.
    script.mapButtons.emplace_back(addMapButton(grid, menu, campaign, map, isShipped));
  }
  // The last button stands for the end of the campaign: if its map is not shipped, more is to
  // come. This needs at least one map.
  if (!script.mapButtons.back()->interactive) popUp.body().label("campaign.comingSoon", theme::kNote);
  addBackButton(popUp, overview.object());
  return script;
}

}  // namespace

// The main part and the curtain in menu must exist already, since the buttons made here refer to
// them.
PopUp& addCampaignPanels(const MenuContext& menu, OnReturnToMainMenuScript& onReturn) {
  const GoldDisplay gold = addGoldDisplay(menu.screen);
  PopUp& overview = menu.screen.popUp("campaignOverview", "menu.campaigns").tone(Tone::Gold).cardWidth(1000);
  auto& locks = overview.add<CampaignsMainMenu>();
  Panel& grid = overview.body().grid(3).gap(14);
  addBackButton(overview, menu.mainPart);

  for (int number = 1; const CampaignLook& look : kLooks) {
    Button& button = addCampaignButton(grid, look, number++);
    ICampaign& script = addMapsPanel(menu, look, overview);
    // A campaign counts as won with its last map, so its button carries the tick of that map. The
    // maps script gets the animator, to play the glow on the overview.
    script.tickAnimator = addTick(button, look.campaign, look.campaign.mapCount).add<Animator>(tickClips());
    script.goldAddedPopUp = gold.popUp.object();
    script.goldAmountAddedText = gold.added;
    button.add<TransitionButton>(script.object(), overview.object());
    locks.buttons.emplace_back(&look.campaign, button);
    // Filed under the campaign's menu value, by which the return script can find the panel to
    // open.
    onReturn.campaigns[look.campaign.menu] = script.object();
  }
  return overview;
}

}  // namespace tussle
