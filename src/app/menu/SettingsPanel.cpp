/*
 * Builds the settings pop-up of the main menu: three stacked pages for gameplay, graphics and
 * camera, turned by one pair of arrows above them. Each setting is a line with its own pager,
 * whose two arrows point at one processor, and that processor holds the label that shows the
 * value. The camera page is a book inside the page, with one tab for speeds and one for keys.
 * Pages and titles go into SettingsPart as they are built, so the order of the calls is the order
 * of the pages.
 */
#include "app/menu/MenuParts.h"
#include "engine/audio/AudioDevice.h"
#include "shell/menus/Books.h"
#include "shell/menus/Localised.h"
#include "shell/settings/SettingsControls.h"

namespace tussle {
namespace {

// The height of the stack that holds all three pages, so the longest page has to fit into it.
constexpr float kPageHeight = 430;

/// What each action is bound to. The keys cannot be changed.
constexpr std::pair<const char*, const char*> kKeys[] = {
    {"forward", "W"},   {"back", "S"},  {"left", "A"},      {"right", "D"}, {"up", "E"},         {"down", "Q"},
    {"pause", "Space"}, {"health", ""}, {"properties", ""}, {"teams", ""},  {"firstPerson", ""},
};

/// Below the volumes, while nothing can be heard: there is no sound device, or it has been unplugged.
class SilenceNote final : public Component {
public:
  explicit SilenceNote(Label& note) : note_(note) {}

private:
  // Asks for the device at each update instead of once, so the note follows a device that goes
  // away or comes back while the panel is open.
  void update() override { note_->show(!AudioDevice::current()); }

  Ref<Label> note_;
};

/// A line of a page; its caption is the text "settings.`name`".
template <class Processor>
Processor& addSetting(Panel& page, const std::string& name, const char* icon, const Text& firstText = {}) {
  // `name` does double duty: it completes the key of the caption and names the pager, so "gore"
  // gives the text "settings.gore" and a pager called "gore".
  Panel& line = page.row().gap(14);
  line.icon(icon, 30);
  TextLanguageSet& caption = line.label(textKey("settings." + name));
  caption.textAlign(Align::Start).grow();
  Pager& pager = line.pager(name).width(350);
  // The processor sits on the pager's own object. addFixedSetting relies on this to get from the
  // processor back to the pager.
  Processor& processor = pager.add<Processor>();
  processor.text = pager.info().setText(firstText);
  // Both arrows get the same processor, which therefore has to exist before them.
  pager.previous().add<LeftArrow>().arrowProcessor = processor;
  pager.next().add<RightArrow>().arrowProcessor = processor;
  return processor;
}

// Only the look and the first text differ from an ordinary line. The arrows keep their components
// and their processor, so what a press does is still up to the processor.
template <class Processor>
void addFixedSetting(Panel& page, const std::string& name, const char* icon, const Text& value) {
  // The object that carries the processor is the pager's, which is why the Pager can be fetched
  // from it.
  Object& setting = addSetting<Processor>(page, name, icon, value).object();
  auto& pager = setting.get<Pager>();
  pager.previous().tone(Tone::Slate);
  pager.next().tone(Tone::Slate);
  pager.info().color(theme::kSoft);
}

void fillGameplayPage(Panel& page, AudioSource& music) {
  addSetting<LanguageProcessor>(page, "language", "globe");
  addSetting<GoreProcessor>(page, "gore", "drop");
  addSetting<GlobalVolumeMainMenuProcessor>(page, "globalVolume", "sound");
  addSetting<MainMenuVolumeMainMenuProcessor>(page, "menuVolume", "music").mainMenuMusic = music;
  addSetting<BattleVolumeMainMenuProcessor>(page, "battleVolume", "swords");
  addSetting<AmbienceVolumeMainMenuProcessor>(page, "ambienceVolume", "tree");
  // The component goes on the page and not on the label, so hiding the label leaves the object
  // that carries the component alone.
  page.add<SilenceNote>(page.label("menu.noSound", theme::kNote).named("silence").textSize(15).color(theme::kRed));
  page.label("settings.mapFolder", theme::kNote).textSize(15).add<MapFilesFolderStringPutter>();
}

void fillGraphicsPage(Panel& page) {
  addSetting<ResolutionProcessor>(page, "resolution", "screen");
  addFixedSetting<AAProcessor>(page, "antiAliasing", "grid", "settings.automatic");
  addFixedSetting<BloomProcessor>(page, "bloom", "sun", "settings.switchedOff");
  addFixedSetting<ShadowsProcessor>(page, "shadows", "moon", "settings.switchedOn");
}

void fillSpeeds(Panel& page) {
  addSetting<CameraMovementSpeedProcessor>(page, "panningSpeed", "move");
  addSetting<CameraRotationSpeedProcessor>(page, "rotateSpeed", "rotate");
  addFixedSetting<CameraInertiaProcessor>(page, "inertia", "wind", "settings.switchedOff");
  addFixedSetting<CameraXInvertProcessor>(page, "invertX", "swap", "settings.switchedOff");
  addFixedSetting<CameraYInvertProcessor>(page, "invertY", "scale", "settings.switchedOff");
}

// Eleven actions and the reset button fill the three columns exactly, in four rows. Another action
// would start a fifth row, and the page's height is fixed.
void fillKeys(Panel& page) {
  Panel& grid = page.grid(3);
  for (const auto& [action, key] : kKeys) {
    Panel& line = grid.row().backing(Backing::Well).padding(6);
    // An action without a key, such as "health", leaves the field empty, so the dash of the
    // placeholder stands there. The field only displays: it takes no input.
    line.field(action).size(96, 52).setValueSilently(key).placeholder(verbatim("–")).interactive = false;
    line.label(textKey(std::string("settings.key.") + action)).textSize(19).textAlign(Align::Start).grow();
  }
  grid.button("resetKeys", "settings.resetKeys").tone(Tone::Slate).height(0).add<ControlsResetButton>();
}

// Adds a tab button and its page to a book. The book's object must already carry a Panel and a
// ButtonPingAtCam, since both are fetched from it here.
Panel& addTab(Panel& tabs, Book& book, const char* name, const Text& caption, const char* icon) {
  Panel& page = book.object().get<Panel>().column().gap(7).hidden();
  Button& tab = tabs.button(name, caption, icon).tone(Tone::Slate).height(52);
  auto& select = tab.add<BookPageSelect>();
  select.buttonPingAtCam = book.object().get<ButtonPingAtCam>();
  select.bookScript = book;
  select.buttonAnimator = tab.animator();
  select.page = page.object();
  // Only the first tab finds no current page, so the book starts with the first one added. The
  // page and the button's animator are set together, because both must belong to the same tab.
  if (!book.currentPage) {
    book.currentPage = select.page;
    book.currentButtonAnimator = select.buttonAnimator;
  }
  return page;
}

// ButtonPingAtCam and Book are added before the tabs because addTab looks them up. The grid of tab
// buttons comes before the tabs' pages, which puts it above them in the column.
void fillCameraPage(Panel& page) {
  page.gap(22).add<ButtonPingAtCam>();
  Book& book = page.add<Book>();
  Panel& tabs = page.grid(2);
  fillSpeeds(addTab(tabs, book, "cameraTab", "settings.camera", "camera"));
  fillKeys(addTab(tabs, book, "keysTab", "settings.keys", "keyboard"));
}

// Both lists grow together, so a page and its title share an index. Adding to one without the
// other would put wrong titles over the pages that follow.
Panel& addPage(Panel& pages, SettingsPart& part, const Text& title) {
  Panel& page = pages.column().gap(7);
  part.pages.emplace_back(page.object());
  part.titles.push_back(title);
  return page;
}

}  // namespace

PopUp& addSettingsPanel(const MenuContext& menu, GameSettingsUtil& util, AudioSource& music) {
  PopUp& popUp = menu.screen.popUp("settingsPanel", "menu.settings").cardWidth(800);
  auto& part = popUp.add<SettingsPart>();

  Pager& pager = popUp.body().pager("page");
  pager.previous().tone(Tone::Gold).add<SettingsArrow>(part, /*isLeftArrow=*/true);
  pager.next().tone(Tone::Gold).add<SettingsArrow>(part, /*isLeftArrow=*/false);
  // The label between the arrows serves as the page's title, and SettingsPart reaches it through
  // this field.
  part.pageTitle = pager.info().textSize(26).color(theme::kGold);

  Panel& pages = popUp.body().stack().height(kPageHeight);
  fillGameplayPage(addPage(pages, part, "settings.gameplay"), music);
  fillGraphicsPage(addPage(pages, part, "settings.graphics"));
  fillCameraPage(addPage(pages, part, "settings.camera"));

  Button& ok = popUp.footer().button("ok", "common.ok", "check").tone(Tone::Green).width(240);
  // The button is given both sides of the change: the main buttons that come back and the pop-up
  // that goes.
  ok.add<SettingsOKButton>(menu.mainPart, popUp.object()).gameSettingsUtil = util;
  return popUp;
}

}  // namespace tussle
