// The menu of the map's settings, and its pop-ups.
#include "app/creations/CreationScreens.h"
#include "app/sandbox/PaletteTiles.h"
#include "app/sandbox/SandboxScreen.h"
#include "sandbox/palette/Palette.h"
#include "sandbox/settings/RulePopUps.h"
#include "sandbox/settings/WorldPopUps.h"

namespace tussle {
namespace {

/// One of several, as a large icon over its name.
Button& addChoice(Panel& choices, std::string name, std::string icon, const Color& color, const Text& caption) {
  // Returned so that callers can add more under the name, as the victory rules do with a line of
  // explanation.
  Button& choice = choices.tile(std::move(name)).inset(12).gap(6).align(Align::Centre);
  choice.icon(std::move(icon), 68).color(color);
  choice.label(caption, theme::kHeading).textSize(22);
  return choice;
}

// The minimum height keeps room for the text even while it is empty, for pop-ups that fill it in
// later. The label is returned for that purpose.
Label& addDescription(PopUp& popUp, const Text& text = {}) {
  return popUp.body().panel({}, Backing::Well).label(text).textSize(20).minHeight(54);
}

// Used twice in one pop-up. The field and the toggle have the same names both times, and the name
// of the line tells the two timers apart.
void addTimer(PopUp& popUp, VictoryConditionPopUp::Timer& timer, std::string name, const Text& caption) {
  Panel& line = popUp.body().entry(caption).named(std::move(name));
  timer.field = line.field("seconds").filter(TextFilter::Integer).width(150);
  timer.toggle = line.toggle("toggle");
}

PopUp& addVictoryPopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.screen.popUp("victoryPopUp", "victory.title").cardWidth(720);
  auto& rules = popUp.add<VictoryConditionPopUp>(ui.sandbox.mainScript);
  Panel& choices = popUp.body().grid(2);
  rules.deathMatchButton = addChoice(choices, "deathMatch", "skull", theme::kPaper, "victory.deathMatch");
  rules.deathMatchButton->label("victory.deathMatchText", theme::kCaption);
  // A choice takes effect at once, so the "ok" below is the version that just closes.
  rules.deathMatchButton->onClick([&rules] { rules.setVictoryCondition(WinCondition::DeathMatch); });
  rules.captureTheFlagButton = addChoice(choices, "captureTheFlag", "flag", theme::kRed, "victory.flag");
  rules.captureTheFlagButton->label("victory.flagText", theme::kCaption);
  rules.captureTheFlagButton->onClick([&rules] { rules.setVictoryCondition(WinCondition::CaptureTheFlag); });
  addTimer(popUp, rules.timeToVictory, "winAfter", "victory.winAfter");
  addTimer(popUp, rules.timeToDefeat, "loseAfter", "victory.loseAfter");
  addOkButton(popUp);
  return popUp;
}

PlayerArmyLimitsBox& addLimitsBox(const SandboxScreen& ui) {
  // Belongs to the editor's top edge and not to the pop-up, so it stays in view while a map is
  // edited and leaves with that edge when a battle starts. It is hidden until there are limits to
  // show.
  Panel& box = ui.top.row("limitsBox").backing(Backing::Glass).padding(16, 0).height(44).gap(16).hidden();
  box.anchor(Anchor::Top, {0, 76}).label("limits.box", theme::kCaption).textSize(18);
  auto& limits = box.add<PlayerArmyLimitsBox>();
  limits.costLimitText = addFigure(box, "cost", "price", theme::kFigure);
  limits.countLimitText = addFigure(box, "count", "team", theme::kHeading);
  // Loading a map replaces its limits without the pop-up being used, so the box reads them afresh
  // from the script each time.
  ui.sandbox.mainScript.mapRestored.add([&limits, &map = ui.sandbox.mainScript] {
    limits.updateLimits(map.getPlayerBudgetLimit(), map.getPlayerUnitCountLimit());
  });
  return limits;
}

PopUp& addLimitsPopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.screen.popUp("limitsPopUp", "limits.title").cardWidth(640).closable();
  auto& limits = popUp.add<PlayerArmyLimitsPopup>(ui.sandbox.mainScript);
  // The pop-up holds on to the box, so that limits confirmed here can be shown there.
  limits.limitsBox = addLimitsBox(ui);
  addDescription(popUp, "limits.text");
  // Each tuple carries the address of an input, and the assignment through it stores the new field
  // in the component. An empty field shows "limits.none".
  for (auto [input, name, caption] : {std::tuple{&limits.costLimitInput, "budget", "limits.budget"},
                                      std::tuple{&limits.countLimitInput, "count", "limits.count"}}) {
    *input = addNumberField(popUp.body(), name, caption, TextFilter::Integer).width(240).placeholder("limits.none");
  }
  // The position stands for the share in quarters: 0 for no area, 1 for 25%, 3 for 75%. The
  // percentages are verbatim because they are not text keys to be looked up.
  const std::vector<Text> areas{"limits.noArea", verbatim("25%"), verbatim("50%"), verbatim("75%")};
  limits.areaBlockInput = popUp.body().entry("limits.area").dropDown("area", areas).width(220);
  addOkButton(popUp, [&limits] { limits.confirm(); });
  return popUp;
}

PopUp& addPathFindingPopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.screen.popUp("pathsPopUp", "paths.title");
  auto& paths = popUp.add<PathFindingPopUp>(ui.sandbox.mainScript);
  paths.pathFindingDropDown = popUp.body().dropDown("mode", {"paths.straight", "paths.avoid"}).width(0);
  // Left empty here, since the description depends on the chosen mode.
  paths.descriptionText = addDescription(popUp).named("description");
  addOkButton(popUp);
  return popUp;
}

PopUp& addWindPopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.screen.popUp("windPopUp", "wind.title").closable();
  auto& wind = popUp.add<WindEffectPopUp>(ui.sandbox.mainScript);
  addDescription(popUp, "wind.text");
  wind.strengthInput = addNumberField(popUp.body(), "strength", "wind.strength", TextFilter::Decimal);
  wind.turbublenceInput = addNumberField(popUp.body(), "turbulence", "wind.turbulence", TextFilter::Decimal);
  wind.pulseInput = addNumberField(popUp.body(), "pulse", "wind.pulse", TextFilter::Decimal);
  wind.pulseFrequencyInput = addNumberField(popUp.body(), "frequency", "wind.frequency", TextFilter::Decimal);
  // The wind's numbers are typed, so they are handed over together on "ok", unlike the pop-ups
  // whose controls act at once.
  addOkButton(popUp, [&wind] { wind.confirm(); });
  return popUp;
}

PopUp& addTimeOfDayPopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.screen.popUp("timeOfDayPopUp", "light.title").cardWidth(620);
  auto& light = popUp.add<TimeOfDayPopUp>(ui.sandbox.mainScript);
  Panel& choices = popUp.body().grid(3);
  // Elements of a braced list are evaluated from left to right, so the tiles are created in the
  // order day, dusk, night, which is also the order of the numbers given out below.
  light.choices = {addChoice(choices, "day", "sun", theme::kGold, "light.day"),
                   addChoice(choices, "dusk", "dusk", Color::hex(0xff9a4d), "light.dusk"),
                   addChoice(choices, "night", "moon", theme::kSoft, "light.night")};
  // Counting starts at 1, not 0: day is 1, dusk 2 and night 3. Each handler keeps its own copy of
  // the number, taken when it is created, so the later increments do not change it.
  for (int lighting = 1; const Ref<Button>& choice : light.choices) {
    choice->onClick([&light, timeOfDay = lighting++] { light.setTimeOfDay(timeOfDay); });
  }
  addOkButton(popUp);
  return popUp;
}

PopUp& addCameraPopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.screen.popUp("cameraPopUp", "settings.camera").cardWidth(640);
  auto& camera = popUp.add<CameraSettingsPopUp>(ui.sandbox.mainScript);
  camera.lockCameraField = popUp.body().entry("camera.lock").toggle("lock");
  // Stores the present view at once. The notice created below is given to the component, which can
  // show it as an answer.
  popUp.body().button("setStart", "camera.setStart", "camera").onClick([&camera] { camera.setDefaultCamPosRot(); });
  camera.cameraPosRotSetPopUp =
      ui.addNotice("cameraSet", "settings.camera", "done", "camera.startSet").tone(Tone::Green).object();
  addOkButton(popUp);
  return popUp;
}

PopUp& addUnitLocksPopUp(const SandboxScreen& ui, UnitsLockManager& locks) {
  PopUp& popUp = ui.screen.popUp("locksPopUp", "locks.title").cardWidth(1080);
  popUp.body().label("locks.text");
  Panel& grid = popUp.body().list("list").grid(3);
  // A narrow canvas leaves three columns no room for the names.
  grid.add<NarrowForm>([&grid](bool isNarrow) { grid.layout.columns = isNarrow ? 2 : 3; });
  for (const PrefabEntry& entry : ui.sandbox.prefabsManager.entries()) {
    // One line for each unit. Skins are passed over, so a unit with several looks is not listed
    // several times.
    if (entry.kind() != PrefabKind::Unit || entry.skinOf != 0) continue;
    Panel& line = grid.row(entry.name).backing(Backing::Well).padding(8, 4).gap(8);
    addPortrait(line, entry).size(80, 60);
    addTitle(line, entry, 18).textAlign(Align::Start).grow();
    // Uses the key under which the palette has entered the unit's tile, so the toggle and the tile
    // speak of the same unit.
    line.toggle("toggle").add<UnitLockToggle>(locks, lockKeyOf(entry));
  }
  addOkButton(popUp);
  return popUp;
}

}  // namespace

// The order of the calls is the order of the lines. Each pop-up is built in full as an argument,
// before its line is added, and the line just shows it. The locks come from the palette, which
// therefore has to be built before this menu.
PullDown addSettingsMenu(const SandboxScreen& ui, UnitsLockManager& locks) {
  const PullDown menu = ui.addPullDown("settingsMenu", Anchor::TopRight, {theme::kMargin, 78});
  menu.addItem("landscape", "landscape.title", "mountain", addLandscapePopUp(ui));
  menu.addItem("timeOfDay", "light.title", "sun", addTimeOfDayPopUp(ui));
  menu.addItem("wind", "wind.title", "wind", addWindPopUp(ui));
  menu.addItem("camera", "settings.camera", "camera", addCameraPopUp(ui));
  menu.addItem("victory", "victory.title", "flag", addVictoryPopUp(ui));
  menu.addItem("limits", "limits.title", "team", addLimitsPopUp(ui));
  menu.addItem("locks", "locks.title", "unlock", addUnitLocksPopUp(ui, locks));
  menu.addItem("paths", "paths.title", "path", addPathFindingPopUp(ui));
  menu.addItem("detach", "detach.title", "sword", addDetachPopUp(ui));
  return menu;
}

}  // namespace tussle
