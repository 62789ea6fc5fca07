// The browsers of saved buildings and custom units, and the pop-ups that save and delete them.
#include "app/creations/CreationScreens.h"
#include "app/creations/Galleries.h"
#include "creations/editor/TemplateBrowser.h"
#include "creations/editor/TemplateSaver.h"
#include "creations/editor/Viewfinder.h"
#include "creations/templates/Packing.h"
#include "creations/templates/Unpackers.h"
#include "engine/core/Folders.h"
#include "sandbox/maps/WorkshopDownloader.h"

namespace tussle {
namespace {

/// The pop-up for one kind of template. `name` names it and its texts: "buildings.title", "buildings.save".
template <class Template>
class BrowserPopUp {
public:
  // Members are initialised in the order of their declaration, which matters here: `text` reads
  // `name_` to title the pop-up, and the tabs are added to the finished pop-up.
  BrowserPopUp(const SandboxScreen& ui, std::string name, const char* icon, PrefabUnpacker& unpacker)
      : ui_(ui),
        name_(std::move(name)),
        icon_(icon),
        unpacker_(unpacker),
        popUp_(ui.screen.popUp(name_, text("title")).cardWidth(1140).closable()),
        tabs_(popUp_.add<Tabs>(popUp_)) {}

  PopUp& popUp() const { return popUp_; }

  // The folder is that of the shipped buildings whatever `Template` is, so this suits the building
  // browser only.
  TemplateBrowser& addShipped() {
    return addBrowser(tabs_.addTab("shipped", "templates.shipped", "star"), shippedBuildingsFolder(), text("none"));
  }
  TemplateBrowser& addDownloaded(const std::filesystem::path& folder) {
    Panel& page = tabs_.addTab("downloaded", "templates.downloaded", "download");
    return addBrowser(page, folder, "templates.noDownloads");
  }
  TemplateBrowser& addOwn() {
    return addBrowser(tabs_.addTab("own", "templates.own", "folder"), writableFolder(), text("none"));
  }

  // Gives the browser a question of its own and each slot a bin. The bin only asks; `deletePrefab`
  // is called once the player confirms. The slots must exist by now, which `addBrowser` sees to.
  void allowDeleting(TemplateBrowser& browser) {
    const auto [question, name] = ui_.addDeleteQuestion("deleteTemplate", "common.delete", "templates.deleteText",
                                                        [&browser] { browser.deletePrefab(); });
    browser.deleteConfirmPopUp = question.object();
    browser.nameToDelete = name;
    for (std::size_t i = 0; i < browser.pages.slots.size(); ++i) {
      Button& erase = browser.pages.slots[i].plate->get<Panel>().iconButton("delete", "trash").tone(Tone::Red);
      erase.size(theme::kTouchSize, theme::kTouchSize).inset(9).anchor(Anchor::TopRight, {3, 3});
      // Captures the number of the slot by value, as `i` is gone when the button is pressed.
      erase.onClick([&browser, i] { browser.askToDelete(i); });
    }
  }

  /// After the tabs, each of which gets the button.
  void allowSaving(Viewfinder& viewfinder, std::function<std::optional<Template>()> pack) {
    // One saver on the screen serves the buttons of all tabs. A press hides the browser and asks
    // for a name, and the naming pop-up's button then calls `proceed`.
    auto& saver = ui_.screen.add<TemplateSaver<Template>>();
    saver.pack = std::move(pack);
    saver.viewfinder = viewfinder;
    saver.nothingToSavePopUp = ui_.addNotice("nothingToSave", text("save"), "info", text("unfit")).object();
    saver.prefabSavedPopUp =
        ui_.addNotice("templateSaved", text("save"), "done", text("saved")).tone(Tone::Green).object();

    PopUp& naming = ui_.screen.popUp("templateName", text("save")).closable();
    saver.prefabNamingPopUp = naming.object();
    naming.body().label("templates.name").textAlign(Align::Start);
    saver.nameField = naming.body().field("name").width(0);
    naming.footer().button("ok", "common.next", "camera").tone(Tone::Green).onClick([&saver] { saver.proceed(); });

    // There is one foot for each tab added so far; a tab added after this call would have no save
    // button.
    for (Panel* foot : feet_) {
      // A narrow canvas leaves the button no room beside a pager in the middle.
      Pager& pager = *foot->object().findInChildren<Pager>();
      pager.add<NarrowForm>(
          [&pager](bool isNarrow) { pager.layout.anchor = isNarrow ? Anchor::Left : Anchor::Centre; });
      Button& save = foot->button("save", text("save"), "save").tone(Tone::Green).maxWidth(400);
      // Captures the pop-up itself and not `this`: the `BrowserPopUp` is a local of the function
      // that builds the screen and is gone before anyone presses the button.
      save.anchor(Anchor::Right, Vec2(0)).onClick([&saver, &popUp = popUp_] {
        popUp.hide();
        saver.askForName();
      });
    }
  }

private:
  // For the name "buildings", `text("save")` gives the key "buildings.save".
  Text text(const char* key) const { return textKey(name_ + "." + key); }

  TemplateBrowser& addBrowser(Panel& page, const std::filesystem::path& folder, const Text& whenEmpty) {
    auto& browser = page.add<TemplateBrowser>();
    // The folder is copied into the lambda, because the caller's path may be a temporary and the
    // loading can come later.
    browser.loadPrefabs = [folder](auto* unreadable) {
      return TemplateStore<Template>::loadPrefabs(folder, unreadable);
    };
    browser.unpacker = unpacker_;
    browser.unitPlacer = ui_.sandbox.unitPlacer;
    browser.popUp = popUp_.object();
    const GalleryLook look{.columns = 4, .rows = 2, .icon = icon_, .whenEmpty = whenEmpty};
    // The gallery is built around `browser.pages` and returns its foot, which is kept for
    // `allowSaving`.
    feet_.push_back(&addGallery(page, browser.pages, look, [&browser](int slot) { browser.selectPrefab(slot); }));
    return browser;
  }

  const SandboxScreen& ui_;
  const std::string name_;
  const char* icon_;
  PrefabUnpacker& unpacker_;
  PopUp& popUp_;
  Tabs& tabs_;
  std::vector<Panel*> feet_;
};

// The unpacker sits on the object of the placed things, so it outlives the `BrowserPopUp` that
// only refers to it.
template <class Unpacker>
Unpacker& addUnpacker(const SandboxScreen& ui) {
  return ui.sandbox.placedThings.object().add<Unpacker>(ui.sandbox.mainScript);
}

}  // namespace

// The order of the calls is the order of the tabs: shipped, own, downloaded. Only the player's own
// buildings get a bin, and saving comes last so that all three tabs have the button.
PopUp& addBuildingBrowser(const SandboxScreen& ui, Viewfinder& viewfinder) {
  BrowserPopUp<BuildingPrefab> browser(ui, "buildings", "castle", addUnpacker<BuildingPrefabUnpacker>(ui));
  // Shipped buildings are captioned by a text key made from their name, so "tower" would look up
  // "building.tower".
  browser.addShipped().captionOf = [](const std::string& name) { return textKey("building." + name); };
  browser.allowDeleting(browser.addOwn());
  browser.addDownloaded(WorkshopDownloader::workshopPrefabsFolder());
  // The lambda refers to the placed things directly and not through `ui`, as it runs only when the
  // player saves.
  browser.allowSaving(viewfinder, [&things = ui.sandbox.placedThings] { return packBuilding(things); });
  return browser.popUp();
}

// Works as the building browser does, but has no shipped tab, and downloaded units can be deleted
// as well as the player's own.
PopUp& addCustomUnitBrowser(const SandboxScreen& ui, Viewfinder& viewfinder) {
  BrowserPopUp<WeaponisedAnimalPrefab> browser(ui, "customUnits", "demon",
                                               addUnpacker<WeaponisedAnimalPrefabUnpacker>(ui));
  browser.allowDeleting(browser.addOwn());
  browser.allowDeleting(browser.addDownloaded(WorkshopDownloader::workshopWeaponisedAnimalPrefabsFolder()));
  browser.allowSaving(viewfinder, packCustomUnit);
  return browser.popUp();
}

}  // namespace tussle
