// The editor's buttons along the top, its sliders on the left and its team tools on the right.
#include "app/sandbox/SandboxScreen.h"

#include <fmt/format.h>
#include "sandbox/editor/EditorCommands.h"
#include "sandbox/hud/EditorButtons.h"
#include "sandbox/inputs/PlacementSliders.h"
#include "units/framework/props/TeamColourSetter.h"

namespace tussle {
namespace {

constexpr int kTeamCount = 7;
/// From the bottom edge: above the joystick and the start button.
constexpr float kAboveCorners = 176;
// Shared by the column of team tools and the button in it, so the two stay equally wide.
constexpr float kSideWidth = 150;

// Starts hidden: whoever is given the sign shows it. It never takes the pointer, so it cannot
// block what lies under it.
Panel& addSign(Widget& parent, std::string name) {
  Panel& sign = parent.row(std::move(name)).backing(Backing::Glass).padding(18, 8).hidden().poppingIn();
  sign.pointerRole = PointerRole::None;
  return sign;
}

// Leaving is asked about first: only the "leave" button here carries SandBoxExitButton.
PopUp& addExitPopUp(const SandboxScreen& ui) {
  PopUp& popUp = ui.addMessage("exitPopUp", "editor.leave", "exit", "editor.leaveText");
  popUp.dismissButton("cancel", "common.cancel");
  popUp.footer().button("leave", "editor.leaveNow").tone(Tone::Red).add<SandBoxExitButton>(ui.sandbox, ui.curtain);
  return popUp;
}

/// Answers the button of the map's files.
Button& addEditButtons(const SandboxScreen& ui, Panel& bar, Panel& signs) {
  ui.hinted(bar.iconButton("exit", "home"), "editor.mainMenu")
      .tone(Tone::Slate)
      .add<TransitionButton>(addExitPopUp(ui).object());
  Button& mapButton = ui.hinted(bar.iconButton("maps", "folder"), "maps.title");
  Button& undo = ui.hinted(bar.iconButton("undo", "undo"), "editor.undo");
  undo.add<UndoButton>(ui.sandbox);
  undo.add<KeyShortcut>(std::vector<KeyChord>{{InputKey::Z, /*control=*/true}});
  Button& redo = ui.hinted(bar.iconButton("redo", "redo"), "editor.redo");
  redo.add<RedoButton>(ui.sandbox);
  // Two chords for one command: Control+Shift+Z and Control+Y. Shift alone separates the first
  // from the undo button's Control+Z.
  redo.add<KeyShortcut>(std::vector<KeyChord>{{InputKey::Z, /*control=*/true, /*shift=*/true}, {InputKey::Y, true}});

  // The sign goes into the column of signs, not into the bar, and the erase button below receives
  // it.
  Panel& deleteSign = addSign(signs, "deleteSign");
  deleteSign.icon("trash", 28).color(theme::kRed);
  deleteSign.label("editor.deleteMode", theme::kHeading).textSize(21);
  auto& erase = ui.hinted(bar.iconButton("erase", "trash"), "common.delete").add<DeleteButton>(ui.sandbox);
  erase.deleteSign = deleteSign.object();
  return mapButton;
}

/// In the middle of the top edge; on a narrow canvas, where the middle is not free, beside the buttons on the left.
void addTeamStats(const SandboxScreen& ui, Panel& bar) {
  Panel& board =
      ui.top.row("teamStats").backing(Backing::Glass).padding(16, 0).height(56).maxWidth(520).anchor(Anchor::Top);
  // Moves the same board between two parents instead of building two. In the bar it drops its
  // anchor, so that the row places it after the buttons. On a wide canvas it returns to the top
  // panel with its anchor restored.
  board.add<NarrowForm>([&board, &bar, &top = ui.top](bool isNarrow) {
    board.layout.anchor = isNarrow ? std::nullopt : std::optional(Anchor::Top);
    board.object().setParent(isNarrow ? &bar.object() : &top.object());
  });
  // The text is the army's cost, a slash and its head count: each number has its icon beside it.
  const auto addSide = [&board](const char* name, const Color& color) -> Label& {
    Panel& side = board.row().gap(6).justify(Align::Centre);
    // Beside the buttons of a narrow canvas it takes no more room than its figures need.
    side.add<NarrowForm>([&side](bool isNarrow) { side.minWidth(isNarrow ? 0 : 150); });
    side.icon("price", 24);
    Label& text = side.label({}, {27, color, true}).named(name);
    side.icon("team", 28).color(color);
    return text;
  };
  // The order of these three calls is the order on the board: green, the swords, red.
  Label& green = addSide("green", theme::kGreen);
  board.icon("swords", 36);
  Label& red = addSide("red", theme::kRed);
  board.add<HooverPopUp>(ui.hintBubble, "teams.statsHint");

  // Both labels are written from the main script's current figures, whichever team has changed.
  const auto show = [&green, &red, &mainScript = ui.sandbox.mainScript] {
    green.setText(verbatim(mainScript.greenTeamStats().text()));
    red.setText(verbatim(mainScript.redTeamStats().text()));
  };
  ui.sandbox.mainScript.teamStatsChanged.add(show);
  // The event reports changes only, so without this first call both labels would stay empty until
  // something changes.
  show();
}

// Both sliders share the one sign, whose text is a single label. It is therefore built before
// them.
void addSliders(const SandboxScreen& ui, Panel& signs) {
  Panel& sign = addSign(signs, "scaleSign");
  auto& popUp = sign.add<UnitScalePopUp>();
  popUp.descriptionText = sign.label({}, theme::kHeading);

  Panel& box = ui.left.row().backing(Backing::Glass).padding(6, 10).gap(0);
  // Starts 10 above the space kept for the joystick in the same corner: 176 + 10 = 186 from the
  // bottom.
  box.anchor(Anchor::BottomLeft, {theme::kMargin, kAboveCorners + 10});
  const auto addSlider = [&box](const char* name, const char* icon, float reach, float step) -> Slider& {
    Panel& column = box.column().gap(2).align(Align::Centre);
    column.icon(icon, 28);
    // The range is symmetrical, with zero in the middle. The scale runs from -1 to 1 in 40 steps
    // of 0.05, the orientation from -180 to 180 in 24 steps of 15.
    return column.slider(name, -reach, reach).step(step).size(theme::kTouchSize, 200);
  };
  addSlider("scale", "scale", 1, 0.05f).add<ScaleSlider>(ui.sandbox.unitPlacer, popUp);
  addSlider("orientation", "rotate", 180, 15).add<OrientationSlider>(ui.sandbox.unitPlacer, popUp);
}

// One line for each team, with a button that chooses it and a button that clears it.
PullDown addTeamMenu(const SandboxScreen& ui) {
  const PullDown menu = ui.addPullDown("teamMenu", Anchor::BottomRight, {theme::kMargin, kAboveCorners});
  // Teams count from one, and the same number is used for the name, the colour and the command.
  for (int team = 1; team <= kTeamCount; ++team) {
    Panel& line = menu.card.row(fmt::format("team{}", team)).gap(6);
    // A second PullDown over the same cover, with the line as its card. This lets addItem put the
    // choice into the row beside the clear button. It gets no action of its own, because
    // TeamSelectButton below does the choosing.
    Button& choice =
        PullDown{menu.cover, line}.addItem("select", nameOfTeam(team), "team", nullptr).minWidth(200).grow();
    choice.symbol().color(teamColour(team));
    auto& select = choice.add<TeamSelectButton>(ui.sandbox);
    select.team = team;
    select.teamSelectPart = menu.cover.object();
    // `menu` and `team` are copied into the callback, since both are gone once this function
    // returns. The menu closes first, and then the team is cleared.
    line.button("clear", "teams.clear", "trash")
        .tone(Tone::Red)
        .height(52)
        .onClick([menu, team, &mainScript = ui.sandbox.mainScript] {
          menu.cover.hide();
          clearTeam(mainScript, team);
        })
        .caption()
        .textSize(19);
  }
  return menu;
}

// Answers the whole column, so that a campaign can hide it in one go.
Panel& addTeamTools(const SandboxScreen& ui) {
  Panel& tools = ui.right.column("teamTools").gap(8).width(kSideWidth).align(Align::End);
  tools.anchor(Anchor::BottomRight, {theme::kMargin, kAboveCorners - 12});
  addTeamMenu(ui).openFrom(ui.hinted(tools.iconButton("teams", "team"), "teams.all").tone(Tone::Slate));
  Button& change = tools.button("changeTeam", {}, "swap").size(kSideWidth, 64).inset(8).gap(6);
  change.symbol().size(26, 26);
  change.caption().textSize(21);
  ui.hinted(change, "teams.change").add<TeamChangeButton>(ui.sandbox);
  return tools;
}

}  // namespace

// The signs and the bar come first because the functions below fill them: the delete sign and the
// scale sign share one column, and the team figures may move into the bar.
void addEditorTools(const SandboxScreen& ui, const PullDown& mapMenu, const PullDown& settingsMenu) {
  Panel& signs = ui.top.column().align(Align::Centre).anchor(Anchor::Top, {0, 132});
  Panel& bar = ui.top.row().gap(8).anchor(Anchor::TopLeft);
  Button& mapButton = mapMenu.openFrom(addEditButtons(ui, bar, signs));
  addTeamStats(ui, bar);
  addSliders(ui, signs);
  Panel& teamTools = addTeamTools(ui);

  // The markings button sits in the same corner, added by addBattleControls. Its margin and height
  // plus a gap of 8 keep the settings button clear of it.
  constexpr float kBesideMarkings = theme::kMargin + theme::kControlHeight + 8;
  Button& settings =
      settingsMenu.openFrom(ui.hinted(ui.top.button("settings", "rules.title", "settings"), "rules.title"));
  settings.anchor(Anchor::TopRight, {kBesideMarkings, theme::kMargin}).maxWidth(300).caption().textSize(21);
  // A narrow canvas has room for its icon alone.
  settings.add<NarrowForm>([&settings](bool isNarrow) { settings.caption().show(!isNarrow); });

  // A campaign's map and rules are not the player's to change, and neither is its enemy.
  for (Widget* tool : std::initializer_list<Widget*>{&mapButton, &settings, &teamTools}) ui.hideInCampaign(*tool);
}

}  // namespace tussle
