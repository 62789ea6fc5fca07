/*
 * Builds the main menu scene: services and backdrop first, then the column of main buttons and the
 * panels they lead to. MenuContext carries the screen, the main part and the curtain to the
 * builders of those panels. Most panels are made before their buttons, because a button needs the
 * object it opens. The news and promotions come last and do not depend on the main buttons.
 */
#include "app/Services.h"
#include "app/menu/MenuParts.h"
#include "app/menu/MenuScenes.h"
#include "shell/menus/Notice.h"
#include "shell/prompts/Prompts.h"

namespace tussle {
namespace {

/// What leads to an address is shown only once the address is set here.
constexpr std::string_view kDiscussionAddress;
constexpr std::string_view kDesktopEditionAddress;
/// A new key shows the news once more.
constexpr const char* kUpdateKey = "UPDATE_0_1";

constexpr float kMainPartWidth = 400;

// The source is returned because both the MainMenu script and the settings panel work on it.
AudioSource& addMenuMusic(Scene& scene) {
  auto& music = scene.createObject("Music").add<AudioSource>();
  music.setClip(soundClip("music_main_menu"));
  music.setLoop(true);
  return music;
}

/// It keeps its place while the button is still to come.
Button& addMainButton(Panel& buttons, const char* name, const Text& caption, const char* icon, bool large) {
  // The stack has the fixed height, and the button inside it pops in. The column therefore does
  // not shift as the buttons arrive one by one.
  Button& button = buttons.stack().height(large ? 82 : 60).button(name, caption, icon).height(0).poppingIn();
  // The last assignment replaces only the bottom padding, 8 instead of 3, which lifts the content
  // a little above the middle.
  button.justify(Align::Start).gap(large ? 14 : 26).padding(large ? 20 : 26, 3).layout.padding.bottomRight.y = 8;
  button.symbol().size(large ? 50 : 32, large ? 50 : 32);
  button.caption().textSize(large ? 34 : 25).textAlign(Align::Start);
  // MainPart must already be on the panel when the first button is added. It gets the buttons in
  // the order of the calls, from the top down.
  buttons.object().get<MainPart>().buttons.emplace_back(button.object());
  return button;
}

void addNews(Panel& screen) {
  PopUp& popUp = screen.popUp("news", "menu.news.title").tone(Tone::Gold).cardWidth(720);
  Panel& line = popUp.body().row().gap(22).minHeight(150);
  line.icon("emblem", 128);
  // The script sits on the screen and not on the pop-up that it controls. It gets the label and
  // the text separately, and the label is empty until it is filled.
  auto& script = screen.add<UpdateSummaryScript>();
  script.updateKey = kUpdateKey;
  script.updatePopUp = popUp.object();
  script.text = line.label().textAlign(Align::Start).grow();
  script.summary = "menu.news.text";
  popUp.dismissButton("ok", "common.ok").tone(Tone::Green).width(200);
}

void addPromotions(Panel& screen) {
  Button& discussion = screen.button("discussion", "menu.discussion", "chat").anchor(Anchor::BottomRight);
  discussion.add<JoinDiscord>().address = kDiscussionAddress;
  discussion.show(!kDiscussionAddress.empty());

  PopUp& popUp = screen.popUp("promotion", "menu.promotion.title").closable();
  auto& script = screen.add<AddForSteam>();
  script.content = popUp.object();
  script.address = kDesktopEditionAddress;
  popUp.body().label("menu.promotion.text");
  popUp.footer().button("open", "menu.promotion.open", "screen").onPress([&script] { script.openSteamLink(); });
  screen.add<GooglePlayReview>();
}

// The order matters: the services provide the settings for the panel below, and the curtain must
// exist before anything takes the menu context.
void buildMainMenu(Scene& scene) {
  GameSettingsUtil& settings = addServices(scene);
  addMenuBackdrop(scene);

  Panel& screen = Canvas::of(scene).screen();
  Panel& mainPart = screen.stack("mainPart");
  const MenuContext menu{screen, mainPart.object(), addCurtain(screen)};
  auto& script = screen.add<MainMenu>();
  script.mainPart = mainPart.object();
  script.phaderAnimator = menu.curtain.phaderAnimator;
  script.music = addMenuMusic(scene);
  // The campaign panels register themselves with this script further down, so it has to be set
  // before they are built.
  script.onReturnToMainMenuScript = screen.add<OnReturnToMainMenuScript>();

  Panel& side = mainPart.row().align(Align::Stretch).stack().width(620);
  // The dark wash fades out towards the right, so the buttons stay readable while the fight behind
  // remains in view.
  side.wash(theme::kInk.withAlpha(0.62f), theme::kInk.withAlpha(0), Flow::Row);
  Panel& column = side.column().anchor(Anchor::Left, {36, 0}).gap(18).align(Align::Centre);
  column.icon("logo").size(450, 183).poppingIn();
  Panel& buttons = column.column().width(kMainPartWidth).gap(12);
  // Added before the first call of addMainButton, which looks it up on this panel.
  buttons.add<MainPart>();

  PopUp& campaigns = addCampaignPanels(menu, *script.onReturnToMainMenuScript);
  PopUp& options = addSettingsPanel(menu, settings, *script.music);
  addMainButton(buttons, "sandbox", "menu.sandbox", "swords", true)
      .tone(Tone::Green)
      .add<MoveToScene>(menu.curtain, kSandboxScene);
  addMainButton(buttons, "campaigns", "menu.campaigns", "flag", true)
      .tone(Tone::Gold)
      .add<TransitionButton>(campaigns.object(), menu.mainPart);
  // Unlike the buttons around it, this one is not given the main part as a second object.
  addMainButton(buttons, "tutorial", "menu.tutorial", "book", false)
      .add<TransitionButton>(addTutorial(screen).object());
  addMainButton(buttons, "settings", "menu.settings", "settings", false)
      .add<TransitionButton>(options.object(), menu.mainPart);
  addMainButton(buttons, "quit", "menu.quit", "exit", false).tone(Tone::Slate).add<ExitGame>();

  addNews(screen);
  addPromotions(screen);
}

}  // namespace

SceneRecipe mainMenuScene(std::vector<Text> problems) {
  // The problems are told once. The exchange leaves an empty list behind, so when this recipe
  // builds the menu again, after a battle for instance, no notice appears. The lambda is mutable
  // for that reason.
  return {.build = [problems = std::move(problems)](Scene& scene) mutable {
    buildMainMenu(scene);
    for (const Text& problem : std::exchange(problems, {})) showNotice(problem);
  }};
}

}  // namespace tussle
