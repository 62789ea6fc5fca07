// What starts a battle, what is shown while it runs, and the pop-ups that end it.
#include "app/sandbox/SandboxScreen.h"
#include "sandbox/hud/BattleButtons.h"
#include "shell/audio/AudioManager.h"
#include "shell/behaviours/Timers.h"
#include "shell/menus/Notice.h"

namespace tussle {
namespace {

// The length of both slides, and also the moment at which the edges and the shield are switched.
constexpr float kSlideSeconds = 0.25f;
constexpr float kSlideDistance = 320;
constexpr float kOrdersHintSeconds = 6;
constexpr float kFanfareVolume = 0.6f;
constexpr float kButtonSize = 72;

/// While the editor slides, its "shield" keeps the pointer from its buttons.
const Clips& menuClips() {
  // `from` and `to` are distances from the resting place, and `away` points off the screen at each
  // edge. Moving out goes from 0 to 320, so the top edge ends at 320 upwards and is switched off
  // at 0.25 seconds. Moving in goes from 320 to 0, and since `to` is 0 the edges stay active.
  const auto slide = [](const char* state, float from, float to) {
    Clip clip(state, kSlideSeconds);
    for (const auto& [edge, away] : {std::pair{"top", kUp}, {"bottom", -kUp}, {"left", -kRight}, {"right", kRight}}) {
      clip.position(edge, {{0, away * from}, {kSlideSeconds, away * to}});
      clip.active(edge, {{0, true}, {kSlideSeconds, to == 0}});
    }
    // On at the start and off at the end in both directions, so the shield covers just the slide
    // itself.
    return clip.active("shield", {{0, true}, {kSlideSeconds, false}});
  };
  // Made at the first call and kept, so later calls answer the same clips. "Rest" moves nothing.
  static const Clips clips =
      makeClips({Clip("Rest", 1), slide("MenuMoveOut", 0, kSlideDistance), slide("MenuMoveIn", kSlideDistance, 0)});
  return clips;
}

// Both notices are built along with the button and handed to it, so StartBattleButton has them at
// hand when a battle cannot start yet.
void addStartButton(const SandboxScreen& ui) {
  Button& button = ui.right.tile("start").tone(Tone::Green).size(150, 140).inset(10).align(Align::Centre);
  button.anchor(Anchor::BottomRight).icon("swords", 72);
  button.label("battle.start", theme::kTitle).textSize(30);
  auto& start = button.add<StartBattleButton>(ui.sandbox);
  start.placeUnitsForBothArmiesPopUp =
      ui.addNotice("needArmies", "battle.notYet", "team", "battle.needArmies").object();
  start.needACaptureFlagPopUp = ui.addNotice("needFlag", "battle.notYet", "flag", "battle.needFlag").object();
}

// Answers the button so that each caller can pick its tone. The question during a battle and three
// of the four outcomes use it.
Button& addEndButton(const SandboxScreen& ui, PopUp& popUp, const Text& caption, std::string icon) {
  Button& button = popUp.footer().button("end", caption, std::move(icon));
  button.add<EndBattleButton>(ui.sandbox);
  return button;
}

void addBattleButtons(const SandboxScreen& ui) {
  // Built before the bar, because the stop button below needs this pop-up's object.
  PopUp& question = ui.addMessage("endBattle", "battle.endTitle", "flag", "battle.endText");
  addEndButton(ui, question, "battle.end", "stop").tone(Tone::Red);
  question.footer().button("cancel", "battle.resume", "play").tone(Tone::Green).add<CloseEndBattlePopUp>(ui.sandbox);

  Panel& bar = ui.battle.row().anchor(Anchor::BottomRight).poppingIn();
  // Gives the buttons of the bar one size and a hint, and leaves the tone and the component to the
  // caller.
  const auto add = [&](const char* name, const char* icon, const Text& hint) -> Button& {
    return ui.hinted(bar.iconButton(name, icon).size(kButtonSize, kButtonSize).inset(11), hint);
  };
  add("boxSelect", "select", "battle.boxSelect").tone(Tone::Slate).add<BoxSelectButton>(ui.sandbox);
  add("slow", "slow", "battle.slow").add<SlowMotionButton>(ui.sandbox);
  Button& pause = add("pause", "pause", "battle.pause");
  pause.add<PauseButton>(ui.sandbox);
  // The settings panel lists Space for "pause" in a table of its own, kKeys. A change here has to
  // be made there too.
  pause.add<KeyShortcut>(std::vector<KeyChord>{{InputKey::Space}});
  Button& stop = add("stop", "stop", "battle.end").tone(Tone::Red);
  // The stop button gets the question instead of an EndBattleButton: the battle is ended from the
  // question's own button.
  stop.add<ExitBattleButton>(ui.sandbox).endBattlePopUp = question.object();
  stop.add<KeyShortcut>(std::vector<KeyChord>{{InputKey::Escape}});
}

// Adds a row with a clock, a caption and the seconds, which starts hidden. `timeLeft` may answer
// no value, which is different from zero seconds.
void addCountDown(Panel& timers, std::string name, const Text& caption, const Color& color,
                  std::function<std::optional<int>()> timeLeft) {
  Panel& timer = timers.row(std::move(name)).backing(Backing::Glass).padding(18, 0).height(56).hidden();
  timer.icon("clock", 30).color(color);
  timer.label(caption, theme::kHeading).textSize(21);
  // The component is put on the parent and not on the row. The row is what it is given to show and
  // hide, so it must not live on it.
  auto& countDown = timers.add<CountDown>();
  countDown.timeLeft = std::move(timeLeft);
  countDown.timer = timer.object();
  countDown.text = timer.label({}, {32, color, true}).named("seconds").minWidth(56);
}

void addSigns(const SandboxScreen& ui) {
  Panel& signs = ui.battle.column().align(Align::Centre).anchor(Anchor::Top);
  const SandboxVictoryChecker& checker = ui.sandbox.victoryChecker;
  // The callbacks ask the checker anew at each call and hold it by reference, so it has to outlive
  // these signs.
  addCountDown(signs, "victoryTimer", "battle.victoryIn", theme::kGreen, [&checker] { return checker.victoryTime(); });
  addCountDown(signs, "defeatTimer", "battle.defeatIn", theme::kRed, [&checker] { return checker.defeatTime(); });

  Panel& hint = signs.row("ordersHint").backing(Backing::Glass).padding(16, 8).maxWidth(900);
  // Keeps the hint from catching the pointer while it lies over the battle.
  hint.pointerRole = PointerRole::None;
  hint.icon("hand", 26);
  hint.label("battle.orders", theme::kCaption).textSize(18);
  hint.add<TimedDeactivator>().time = kOrdersHintSeconds;
}

// Makes everything but the footer, which is left empty because the buttons differ between the
// sandbox and the campaign.
PopUp& addOutcome(const SandboxScreen& ui, std::string name, BattleOutcome outcome) {
  const bool isWon = outcome == BattleOutcome::Victory;
  PopUp& popUp = ui.screen.popUp(std::move(name), isWon ? "battle.victory" : "battle.defeat");
  popUp.tone(isWon ? Tone::Gold : Tone::Red).cardWidth(600).body().align(Align::Centre);
  popUp.body().icon(isWon ? "trophy" : "skull", 150);
  popUp.body().label(isWon ? "battle.victoryText" : "battle.defeatText").textSize(23);
  return popUp;
}

void addOutcomes(const SandboxScreen& ui) {
  PopUp& victory = addOutcome(ui, "victory", BattleOutcome::Victory);
  addEndButton(ui, victory, "battle.backToEditor", "edit").tone(Tone::Green);
  PopUp& defeat = addOutcome(ui, "defeat", BattleOutcome::Defeat);
  addEndButton(ui, defeat, "battle.backToEditor", "edit").tone(Tone::Green);

  // Adds a button that leaves the sandbox scene through the curtain, unlike addEndButton, which
  // stays in the scene.
  const auto addExit = [&ui](PopUp& popUp, const Text& caption, const char* icon) -> Button& {
    Button& exit = popUp.footer().button("leave", caption, icon);
    exit.add<SandBoxExitButton>(ui.sandbox, ui.curtain);
    return exit;
  };
  PopUp& campaignVictory = addOutcome(ui, "campaignVictory", BattleOutcome::Victory);
  // This button carries two components: one leaves the scene like the other exit, and the second
  // is there for a won campaign battle alone.
  addExit(campaignVictory, "battle.continue", "play").tone(Tone::Green).add<CustomBattleVictoryExitButton>();
  PopUp& campaignDefeat = addOutcome(ui, "campaignDefeat", BattleOutcome::Defeat);
  addExit(campaignDefeat, "editor.leaveNow", "home").tone(Tone::Slate);
  // Trying again is the same step as going back to the editor elsewhere: it ends the battle, under
  // another caption.
  addEndButton(ui, campaignDefeat, "battle.retry", "rotate").tone(Tone::Green);

  SandboxVictoryChecker& checker = ui.sandbox.victoryChecker;
  // Two facts pick one of four pop-ups: a win in the campaign shows campaignVictory, a loss
  // outside it shows defeat. The callback runs long after this function has returned, so it may
  // use the pop-ups and the checker, but not a local such as addExit.
  checker.announced.add([&] {
    const bool isWon = checker.outcome() == BattleOutcome::Victory;
    const bool isCampaign = SandBoxCustomBattleInit::IS_CUSTOM_BATTLE();
    (isCampaign ? (isWon ? campaignVictory : campaignDefeat) : (isWon ? victory : defeat)).show();
    AudioManager::addAudioJob({soundClip(isWon ? "victory" : "defeat"), Vec3(0), kFanfareVolume, 0});
    // Comes after the outcome has been shown, so the notice about the lost progress follows it.
    if (checker.failedToSaveVictory()) showNotice("campaign.unsavedProgress");
  });
}

/// These two serve the editor and the battle alike.
void addViewControls(const SandboxScreen& ui) {
  Joystick& joystick = ui.screen.joystick("joystick").size(150, 150).anchor(Anchor::BottomLeft);
  // The same joystick goes to the camera's panning, which reads it, and to JoystickSwitch.
  ui.sandbox.panning.joystick = joystick;
  ui.screen.add<JoystickSwitch>(ui.sandbox.mainScript, joystick);
  Button& markings = ui.screen.iconButton("markings", "eye").tone(Tone::Slate).anchor(Anchor::TopRight);
  ui.hinted(markings, "editor.markings").add<TeamMarkingsButton>(ui.sandbox);
}

}  // namespace

// Adds all the battle's controls, then ties the editor's slide and the battle's panel to the start
// and the end of a battle.
void addBattleControls(const SandboxScreen& ui) {
  addStartButton(ui);
  addBattleButtons(ui);
  addSigns(ui);
  addOutcomes(ui);
  addViewControls(ui);

  // The name has to match the one in menuClips(), as do those of the edges, since the clips find
  // their parts by name.
  ui.editor.stack("shield").hidden().pointerRole = PointerRole::Solid;
  auto& menus = ui.editor.add<Animator>(menuClips());
  // Captures the animator and the battle's panel themselves and not `ui`, because the callback is
  // kept after this call.
  ui.sandbox.battleStart.started.add([&menus, &battle = ui.battle] {
    menus.play("MenuMoveOut");
    battle.show();
  });
  // The mirror of the start: the editor slides back in as the battle's controls go.
  ui.sandbox.battleEnd.ended.add([&menus, &battle = ui.battle] {
    menus.play("MenuMoveIn");
    battle.hide();
  });
}

}  // namespace tussle
